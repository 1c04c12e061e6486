// The strip's drawing surface for the core's canvas (web_canvas.cpp): the core draws in CSS
// pixels, the canvas holds device pixels, so the picture stays sharp at any pixel ratio.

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

export class Strip {
  constructor(canvas, width, height) {
    this.canvas = canvas;
    this.width = width;
    this.height = height;
    this.context = null;
    this.widths = new Map();
    this.style = null;
  }

  // Sizes the backing store for the current pixel ratio; the picture must be drawn again.
  resize() {
    this.ratio = window.devicePixelRatio || 1;
    this.canvas.width = Math.round(this.width * this.ratio);
    this.canvas.height = Math.round(this.height * this.ratio);
    this.context = this.canvas.getContext("2d", { alpha: true });
    this.context.setTransform(this.ratio, 0, 0, this.ratio, 0, 0);
    this.context.font = STRIP_FONT;
    this.style = null;
    const metrics = this.context.measureText("0");
    this.ascent = Math.ceil(metrics.fontBoundingBoxAscent);
    this.textHeight = this.ascent + Math.ceil(metrics.fontBoundingBoxDescent);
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

  // Text on an opaque box of the brush colour, its top-left corner at (x, y). A redraw writes
  // 275 short texts of few kinds: their widths are measured once.
  text(x, y, text, fontRgb, brushRgb) {
    let width = this.widths.get(text);
    if (width === undefined) {
      width = Math.max(1, Math.round(this.context.measureText(text).width));
      this.widths.set(text, width);
    }
    this.colour(brushRgb);
    this.context.fillRect(x, y, width, this.textHeight);
    this.colour(fontRgb);
    this.context.fillText(text, x, y + this.ascent);
  }
}
