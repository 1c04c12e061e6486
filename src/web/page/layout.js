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

// Only the place: the element sizes itself to its text, as the window's labels do.
function placeAt(element, box) {
  element.style.left = `${box.x}px`;
  element.style.top = `${box.y}px`;
}

const SVG = "http://www.w3.org/2000/svg";

// The arrow is drawn in the text colour, so that it stays visible in forced colours.
function arrowButton(direction) {
  const arrow = document.createElement("button");
  arrow.type = "button";
  arrow.className = `arrow ${direction}`;
  arrow.tabIndex = -1;
  arrow.setAttribute("aria-hidden", "true");
  const svg = document.createElementNS(SVG, "svg");
  svg.setAttribute("viewBox", "0 0 7 4");
  const path = document.createElementNS(SVG, "path");
  path.setAttribute("d", direction === "up" ? "M0 4L3.5 0L7 4z" : "M0 0L3.5 4L7 0z");
  path.setAttribute("fill", "currentColor");
  svg.append(path);
  arrow.append(svg);
  return arrow;
}

// A phone offers the keyboard for the kind of number the box takes.
function spinBox({ box, decimal }) {
  const frame = document.createElement("div");
  frame.className = "spin";
  place(frame, box);
  const input = document.createElement("input");
  input.type = "text";
  input.setAttribute("role", "spinbutton");
  input.inputMode = decimal ? "decimal" : "numeric";
  input.enterKeyHint = "done";
  input.autocomplete = "off";
  input.spellcheck = false;
  frame.append(input, arrowButton("up"), arrowButton("down"));
  return { frame, element: input };
}

function pushButton({ box, caption }) {
  const button = document.createElement("button");
  button.type = "button";
  button.className = "push";
  if (caption) button.textContent = caption;
  place(button, box);
  return { frame: button, element: button };
}

function checkBox({ box, caption }) {
  const frame = document.createElement("label");
  frame.className = "check";
  placeAt(frame, box);
  frame.style.height = `${box.height}px`;
  const input = document.createElement("input");
  input.type = "checkbox";
  const span = document.createElement("span");
  span.textContent = caption;
  frame.append(input, span);
  return { frame, element: input };
}

function trackBar({ box, widget }) {
  const input = document.createElement("input");
  input.type = "range";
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

function label({ box, caption }) {
  const element = document.createElement("div");
  element.className = "text";
  element.textContent = caption;
  placeAt(element, box);
  return { frame: element, element };
}

function shape({ box }) {
  const element = document.createElement("div");
  element.className = box.height <= 1 ? "shape line" : "shape frame";
  place(element, box);
  return { frame: element, element };
}

// The strip keeps its designed size here; the page sizes its canvas to the device's pixels.
function populationImage() {
  const canvas = document.createElement("canvas");
  canvas.className = "strip";
  return { frame: canvas, element: canvas };
}

const BUILDERS = {
  QPushButton: pushButton,
  "gasort::ModelSpinBox": (widget) => spinBox({ ...widget, decimal: false }),
  "gasort::ModelDecimalSpinBox": (widget) => spinBox({ ...widget, decimal: true }),
  QCheckBox: checkBox,
  QSlider: trackBar,
  QLabel: label,
  "gasort::ShapeWidget": shape,
  "gasort::PopulationImage": populationImage,
};

// The look the layout gives a widget beyond its kind: tooltip, bold font, no keyboard focus.
function dress(made, widget) {
  const tip = text(widget, "toolTip");
  if (tip) made.frame.title = tip;
  const font = property(widget, "font");
  if (font && font.querySelector("bold")?.textContent === "true") {
    made.frame.classList.add("bold");
  }
  if (text(widget, "focusPolicy") === "Qt::NoFocus") made.element.tabIndex = -1;
}

function build(widget) {
  const cls = widget.getAttribute("class");
  const name = widget.getAttribute("name");
  const builder = BUILDERS[cls];
  if (!builder) throw new Error(`the layout's ${name} is a ${cls}, which the page cannot show`);
  const box = geometry(widget);
  const caption = shownCaption(text(widget, "text") ?? "");
  const made = builder({ box, caption, widget });
  made.element.id = name;
  dress(made, widget);
  return { name, cls, box, ...made };
}

// Tab order as designed: the tab stops first, in their order (the page's order is the
// keyboard's), the rest of the window after them and out of the keyboard's way.
function orderTabs(xml, widgets, controls) {
  for (const widget of widgets.values()) {
    if (widget.element.tabIndex >= 0) widget.element.tabIndex = -1;
  }
  const stops = [...xml.querySelectorAll("tabstops > tabstop")]
    .map((stop) => widgets.get(stop.textContent))
    .filter((widget) => widget && widget.frame.parentElement === controls);
  for (const widget of stops) widget.element.tabIndex = 0;
  controls.prepend(...stops.map((widget) => widget.frame));
}

// The window described by the layout's text: the strip goes into `container` unscaled (the
// page draws it at the device's pixels), every other widget into `controls`, which is scaled
// as a whole.
export function buildWindow(layoutText, container, controls) {
  const xml = new DOMParser().parseFromString(layoutText, "application/xml");
  if (xml.querySelector("parsererror")) throw new Error("the layout file is not well-formed");
  const form = xml.querySelector("ui > widget");
  const size = geometry(form);
  controls.style.width = `${size.width}px`;
  controls.style.height = `${size.height}px`;
  const widgets = new Map();
  for (const child of form.children) {
    if (child.tagName !== "widget") continue;
    const widget = build(child);
    widgets.set(widget.name, widget);
    if (widget.cls === "gasort::PopulationImage") container.prepend(widget.frame);
    else controls.append(widget.frame);
  }
  orderTabs(xml, widgets, controls);
  return { title: text(form, "windowTitle") ?? "", size, widgets };
}
