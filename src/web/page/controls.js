// Binds each control of the core's table to its element, as the desktop window binds its
// widgets: what the user does goes to the control's model or handler in the core, and what
// the models hold comes back as the elements' state. No value is decided here.
import { bindSpinBox } from "./spin_box.js";

function bindButton(button, click, act) {
  button.addEventListener("click", () => act(click));
  // Return presses a focused button once, however long the key is held.
  button.addEventListener("keydown", (event) => {
    if (event.key !== "Enter" || event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    if (!event.repeat && !button.disabled) act(click);
  });
}

function bindCheckBox(input, index, core, act) {
  input.addEventListener("change", () => {
    const checked = input.checked;
    act(() => core.setChecked(index, checked ? 1 : 0));
  });
  return (state) => {
    input.checked = state === "1";
  };
}

function bindTrackBar(input, index, core, act) {
  let position = Number(input.value);
  input.addEventListener("input", () => {
    const moved = Number(input.value);
    act(() => core.move(index, moved));
  });
  const pageStep = Number(input.dataset.pageStep);
  input.addEventListener("keydown", (event) => {
    const direction = { PageUp: 1, PageDown: -1 }[event.key];
    if (direction === undefined) return;
    event.preventDefault();
    act(() => core.move(index, position + direction * pageStep));
  });
  return (state) => {
    position = Number(state);
    if (input.value !== state) input.value = state;
  };
}

function bindLabel(element) {
  return (caption) => {
    if (element.textContent !== caption) element.textContent = caption;
  };
}

// What a screen reader calls each control and what it says of it, from the core's table: a
// control whose own caption names it keeps that; the strip is a picture (its text follows it);
// a label the program writes is a status, read out as it changes only where the core says so.
function nameControl(control, element) {
  if (control.kind === "Text" || control.kind === "Shape") return;
  if (control.kind === "Image") element.setAttribute("role", "img");
  if (control.kind === "Label") {
    element.setAttribute("role", "status");
    if (!control.announced) element.setAttribute("aria-live", "off");
  }
  const ownCaption = control.kind === "Button" || control.kind === "CheckBox";
  if (control.accessibleName && !(ownCaption && element.textContent)) {
    element.setAttribute("aria-label", control.accessibleName);
  }
}

function bind(control, widget, core, act, click) {
  const element = widget.element;
  switch (control.kind) {
    case "Button":
      bindButton(element, () => click(control.index), act);
      return null;
    case "SpinBox":
    case "DecimalSpinBox":
      return bindSpinBox(widget, control.index, core, act);
    case "CheckBox":
      return bindCheckBox(element, control.index, core, act);
    case "TrackBar":
      return bindTrackBar(element, control.index, core, act);
    case "Label":
      return bindLabel(element);
    default:
      return null;
  }
}

// Binds every control; a button's click goes through `click(index)`. Returns what brings the
// elements up to date with the models.
export function bindControls(core, widgets, act, click) {
  const controls = core.controls();
  const byName = new Map();
  for (const control of controls) {
    const widget = widgets.get(control.name);
    if (!widget) throw new Error(`the layout has no element for ${control.name}`);
    nameControl(control, widget.element);
    byName.set(control.name, bind(control, widget, core, act, click));
  }
  // The core's shown state: a line per control with a model, its name and then its state.
  return () => {
    for (const line of core.shownState().split("\n")) {
      const blank = line.indexOf(" ");
      if (blank > 0) byName.get(line.slice(0, blank))?.(line.slice(blank + 1));
    }
  };
}
