// Builds the window from the desktop's layout file (Qt Designer XML): every widget at its
// place and size, with its caption, tooltip, font and tab order. What a widget does comes
// later, from the core's control table (controls.js).

function property(widget, name) {
  for (const child of widget.children) {
    if (child.tagName === "property" && child.getAttribute("name") === name) {
      return child.firstElementChild;
    }
  }
  return null;
}

function text(widget, name) {
  const value = property(widget, name);
  return value ? value.textContent : null;
}

function number(widget, name) {
  const value = text(widget, name);
  return value === null ? null : Number(value);
}

function geometry(widget) {
  const rect = property(widget, "geometry");
  const read = (tag) => Number(rect.querySelector(tag).textContent);
  return { x: read("x"), y: read("y"), width: read("width"), height: read("height") };
}

// "A && B" shows one ampersand; a single one would mark a keyboard accelerator.
function shownCaption(caption) {
  return caption.replace(/&(&?)/g, "$1");
}

function place(element, box) {
  element.style.left = `${box.x}px`;
  element.style.top = `${box.y}px`;
  element.style.width = `${box.width}px`;
  element.style.height = `${box.height}px`;
}

function spinBox(name, box) {
  const frame = document.createElement("div");
  frame.className = "spin";
  place(frame, box);
  const input = document.createElement("input");
  input.type = "text";
  input.id = name;
  input.autocomplete = "off";
  input.spellcheck = false;
  frame.append(input);
  for (const direction of ["up", "down"]) {
    const arrow = document.createElement("button");
    arrow.type = "button";
    arrow.className = `arrow ${direction}`;
    arrow.tabIndex = -1;
    arrow.setAttribute("aria-hidden", "true");
    frame.append(arrow);
  }
  return { frame, element: input };
}

function checkBox(name, box, caption) {
  const frame = document.createElement("label");
  frame.className = "check";
  frame.style.left = `${box.x}px`;
  frame.style.top = `${box.y}px`;
  frame.style.height = `${box.height}px`;
  const input = document.createElement("input");
  input.type = "checkbox";
  input.id = name;
  const span = document.createElement("span");
  span.textContent = caption;
  frame.append(input, span);
  return { frame, element: input };
}

function trackBar(name, box, widget) {
  const input = document.createElement("input");
  input.type = "range";
  input.id = name;
  input.className = "track";
  input.min = "0";
  input.max = String(number(widget, "maximum") ?? 100);
  input.value = String(number(widget, "value") ?? 0);
  input.dataset.pageStep = String(number(widget, "pageStep") ?? 10);
  const interval = number(widget, "tickInterval") ?? 0;
  if (interval > 0) {
    // Tick marks below the groove, one every interval, the last at the end.
    const count = Math.floor(Number(input.max) / interval);
    input.style.setProperty("--ticks", String(count));
  }
  place(input, box);
  return { frame: input, element: input };
}

function build(widget) {
  const cls = widget.getAttribute("class");
  const name = widget.getAttribute("name");
  const box = geometry(widget);
  const caption = shownCaption(text(widget, "text") ?? "");
  let made;
  switch (cls) {
    case "QPushButton": {
      const button = document.createElement("button");
      button.type = "button";
      button.className = "push";
      if (caption) button.textContent = caption;
      place(button, box);
      made = { frame: button, element: button };
      break;
    }
    case "gasort::ModelSpinBox":
    case "gasort::ModelDecimalSpinBox":
      made = spinBox(name, box);
      break;
    case "QCheckBox":
      made = checkBox(name, box, caption);
      break;
    case "QSlider":
      made = trackBar(name, box, widget);
      break;
    case "QLabel": {
      // A label sizes itself to its text, as the window's labels do.
      const label = document.createElement("div");
      label.className = "text";
      label.textContent = caption;
      label.style.left = `${box.x}px`;
      label.style.top = `${box.y}px`;
      made = { frame: label, element: label };
      break;
    }
    case "gasort::ShapeWidget": {
      const shape = document.createElement("div");
      shape.className = box.height <= 1 ? "shape line" : "shape frame";
      place(shape, box);
      made = { frame: shape, element: shape };
      break;
    }
    case "gasort::PopulationImage": {
      const canvas = document.createElement("canvas");
      canvas.className = "strip";
      place(canvas, box);
      made = { frame: canvas, element: canvas };
      break;
    }
    default:
      throw new Error(`the layout's ${name} is a ${cls}, which the page cannot show`);
  }
  made.element.id = name;
  const tip = text(widget, "toolTip");
  if (tip) made.frame.title = tip;
  const font = property(widget, "font");
  if (font && font.querySelector("bold")?.textContent === "true") {
    made.frame.classList.add("bold");
  }
  if (text(widget, "focusPolicy") === "Qt::NoFocus") made.element.tabIndex = -1;
  return { name, cls, box, ...made };
}

// The window described by the layout's text, built into `container`.
export function buildWindow(layoutText, container) {
  const xml = new DOMParser().parseFromString(layoutText, "application/xml");
  if (xml.querySelector("parsererror")) throw new Error("the layout file is not well-formed");
  const form = xml.querySelector("ui > widget");
  const size = geometry(form);
  container.style.width = `${size.width}px`;
  container.style.height = `${size.height}px`;
  const widgets = new Map();
  for (const child of form.children) {
    if (child.tagName !== "widget") continue;
    const widget = build(child);
    widgets.set(widget.name, widget);
    container.append(widget.frame);
  }
  // Tab order as designed; the rest of the window takes no focus from the keyboard.
  for (const widget of widgets.values()) {
    if (widget.element.tabIndex >= 0) widget.element.tabIndex = -1;
  }
  xml.querySelectorAll("tabstops > tabstop").forEach((stop, index) => {
    const widget = widgets.get(stop.textContent);
    if (widget) widget.element.tabIndex = index + 1;
  });
  return { title: text(form, "windowTitle") ?? "", size, widgets };
}
