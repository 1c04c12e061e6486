// Binds each control of the core's table to its element, as the desktop window binds its
// widgets: what the user does goes to the control's model or handler in the core, and what
// the models hold comes back as the elements' state. No value is decided here.

function bindButton(button, click, act) {
  button.addEventListener("click", () => act(click));
  // Return presses a focused button once, however long the key is held.
  button.addEventListener("keydown", (event) => {
    if (event.key !== "Enter" || event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    if (!event.repeat && !button.disabled) act(click);
  });
}

// Up and down arrow keys step by one, the page keys by ten, as the desktop's spin boxes do.
const SPIN_KEYS = { ArrowUp: 1, ArrowDown: -1, PageUp: 10, PageDown: -10 };

function bindSpinBox(widget, index, core, act) {
  const input = widget.element;
  let shown = null;
  // Typed text is taken when editing ends: on Return, on leaving the box, before a step.
  const commit = () => {
    if (shown !== null && input.value !== shown) act(() => core.type(index, input.value));
  };
  const step = (steps) => {
    commit();
    act(() => core.step(index, steps));
  };
  input.addEventListener("change", commit);
  input.addEventListener("keydown", (event) => {
    if (event.key === "Enter") {
      event.preventDefault();
      commit();
    } else if (event.key in SPIN_KEYS && !event.altKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      step(SPIN_KEYS[event.key]);
    }
  });
  for (const arrow of widget.frame.querySelectorAll(".arrow")) {
    arrow.addEventListener("mousedown", (event) => event.preventDefault());
    arrow.addEventListener("click", () => step(arrow.classList.contains("up") ? 1 : -1));
  }
  // An attribute is written only when it changes: every write makes the browser work out the
  // element's style and accessibility again, even for the same value.
  let described = null;
  return (state) => {
    const fields = state.split(" ");
    shown = fields[0];
    if (input.value !== shown) input.value = shown;
    if (state === described) return;
    described = state;
    if (fields.length === 3) {
      input.setAttribute("aria-valuenow", fields[0]);
      input.setAttribute("aria-valuemin", fields[1]);
      input.setAttribute("aria-valuemax", fields[2]);
    } else {
      input.setAttribute("aria-valuetext", fields[0]);
    }
  };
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

// Binds every control; a button's click goes through `click(index)`. Returns what brings the
// elements up to date with the models.
export function bindControls(core, widgets, act, click) {
  const controls = core.controls();
  const shows = [];
  for (const control of controls) {
    const widget = widgets.get(control.name);
    if (!widget) throw new Error(`the layout has no element for ${control.name}`);
    const element = widget.element;
    switch (control.kind) {
      case "Button":
        bindButton(element, () => click(control.index), act);
        shows.push(null);
        break;
      case "SpinBox":
      case "DecimalSpinBox":
        shows.push(bindSpinBox(widget, control.index, core, act));
        break;
      case "CheckBox":
        shows.push(bindCheckBox(element, control.index, core, act));
        break;
      case "TrackBar":
        shows.push(bindTrackBar(element, control.index, core, act));
        break;
      case "Label":
        shows.push(bindLabel(element));
        break;
      default:
        shows.push(null);
    }
  }
  // The core's shown state: a line per control with a model, its name and then its state.
  const byName = new Map(controls.map((control) => [control.name, shows[control.index]]));
  return () => {
    for (const line of core.shownState().split("\n")) {
      const blank = line.indexOf(" ");
      if (blank > 0) byName.get(line.slice(0, blank))?.(line.slice(blank + 1));
    }
  };
}
