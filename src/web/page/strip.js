// The strip's drawing surface for the core's canvas (web_canvas.cpp): the core draws in the
// window's own pixels, the canvas holds device pixels, so the picture stays sharp at any scale
// of the window and any pixel ratio. At a whole ratio the core composes the picture itself
// from pictures of its texts, which this paints (paintSheet), and hands over the finished
// pixels (show); at any other ratio it draws call by call (fill, text).

export const STRIP_FONT = '11px "gasort window sans"';

const cssColours = new Map();

function css(rgb) {
  let colour = cssColours.get(rgb);
  if (colour === undefined) {
    colour = `#${rgb.toString(16).padStart(6, "0")}`;
    cssColours.set(rgb, colour);
  }
  return colour;
}

// A context with the strip's font, drawing in CSS pixels: the font's text box is measured
// once, and a redraw writes 275 short texts of few kinds, whose widths are kept. A context
// `like` another takes its measures.
class TextContext {
  constructor(context, ratio, like = null) {
    this.context = context;
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    context.font = STRIP_FONT;
    if (like) {
      ({ ascent: this.ascent, height: this.height, widths: this.widths } = like);
    } else {
      const metrics = context.measureText("0");
      this.ascent = Math.ceil(metrics.fontBoundingBoxAscent);
      this.height = this.ascent + Math.ceil(metrics.fontBoundingBoxDescent);
      this.widths = new Map();
    }
    this.style = null;
  }

  width(text) {
    let width = this.widths.get(text);
    if (width === undefined) {
      width = Math.max(1, Math.round(this.context.measureText(text).width));
      this.widths.set(text, width);
    }
    return width;
  }

  // A canvas reads the colour's text at every assignment: only a new colour is assigned.
  colour(rgb) {
    if (this.style !== rgb) {
      this.context.fillStyle = css(rgb);
      this.style = rgb;
    }
  }

  fill(left, top, right, bottom, rgb) {
    this.colour(rgb);
    this.context.fillRect(left, top, right - left, bottom - top);
  }

  // Text on an opaque box of the brush colour, its top-left corner at (x, y).
  text(x, y, text, fontRgb, brushRgb) {
    this.fill(x, y, x + this.width(text), y + this.height, brushRgb);
    this.colour(fontRgb);
    this.context.fillText(text, x, y + this.ascent);
  }
}

export class Strip {
  // `box`: the strip's place and size in the window's own pixels.
  constructor(canvas, box) {
    this.canvas = canvas;
    this.box = box;
    this.width = box.width;
    this.height = box.height;
    this.ratio = 1;
    this.deviceRatio = 1;
    this.drawing = null;
    this.sheet = null;
  }

  // Sizes the backing store for `ratio` device pixels a pixel of the window, and the element
  // to exactly that many device pixels on a whole one (the browser then copies the canvas's
  // pixels as they are: scaled by a transform, it would smooth them). The picture must be drawn
  // again.
  resize(ratio, deviceRatio = window.devicePixelRatio || 1) {
    this.ratio = ratio;
    this.deviceRatio = deviceRatio;
    const style = this.canvas.style;
    const device = (value) => Math.round(value * ratio);
    style.left = `${device(this.box.x) / deviceRatio}px`;
    style.top = `${device(this.box.y) / deviceRatio}px`;
    this.canvas.width = device(this.width);
    this.canvas.height = device(this.height);
    style.width = `${this.canvas.width / deviceRatio}px`;
    style.height = `${this.canvas.height / deviceRatio}px`;
    this.drawing = new TextContext(this.canvas.getContext("2d", { alpha: true }), ratio);
  }

  // The height of a text's box in CSS pixels.
  get textHeight() {
    return this.drawing.height;
  }

  // Every device pixel transparent again.
  clear() {
    const context = this.drawing.context;
    context.save();
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.clearRect(0, 0, this.canvas.width, this.canvas.height);
    context.restore();
  }

  fill(left, top, right, bottom, rgb) {
    this.drawing.fill(left, top, right, bottom, rgb);
  }

  text(x, y, text, fontRgb, brushRgb) {
    this.drawing.text(x, y, text, fontRgb, brushRgb);
  }

  textWidth(text) {
    return this.drawing.width(text);
  }

  // Paints [{ text, font, brush, top }] on their boxes at the left edge of a transparent sheet
  // of width x height device pixels, exactly as text() draws them in place; returns the
  // sheet's pixels as RGBA bytes. The sheet's canvas only grows: a new size costs more than
  // the painting.
  paintSheet(texts, width, height) {
    if (this.sheet === null || this.sheet.ratio !== this.ratio) {
      const canvas = document.createElement("canvas");
      const context = canvas.getContext("2d", { willReadFrequently: true });
      this.sheet = { canvas, context, ratio: this.ratio, drawing: null };
    }
    const sheet = this.sheet;
    if (sheet.canvas.width < width || sheet.canvas.height < height) {
      sheet.canvas.width = Math.max(sheet.canvas.width, width);
      sheet.canvas.height = Math.max(sheet.canvas.height, height);
      sheet.drawing = null; // a new size clears the drawing state
    }
    sheet.drawing ??= new TextContext(sheet.context, this.ratio, this.drawing);
    sheet.context.clearRect(0, 0, width / this.ratio, height / this.ratio);
    for (const { text, font, brush, top } of texts) sheet.drawing.text(0, top, text, font, brush);
    return sheet.context.getImageData(0, 0, width, height).data;
  }

  // The whole picture as RGBA bytes of the canvas's size.
  show(pixels, width, height) {
    this.drawing.context.putImageData(new ImageData(pixels, width, height), 0, 0);
  }
}
