// A spin box as the desktop's: typed text is taken when editing ends, the arrow keys step by
// one and the page keys by ten, a held arrow repeats, the wheel steps. Every step is an
// action of its own, as each of the desktop's steps calls the control's handler.

// Up and down arrow keys step by one, the page keys by ten, as the desktop's spin boxes do.
const SPIN_KEYS = { ArrowUp: 1, ArrowDown: -1, PageUp: 10, PageDown: -10 };
// A held arrow repeats after this long, then at this interval (the desktop style's own).
export const REPEAT_DELAY_MS = 500;
export const REPEAT_INTERVAL_MS = 150;
// A wheel's notch, in the units the browser reports; with Ctrl it steps by ten.
const NOTCH = 120;
const PIXELS_PER_NOTCH = 100;
const WHEEL_UNITS = [NOTCH / PIXELS_PER_NOTCH, NOTCH / 3, NOTCH];

function bindKeys(input, commit, step) {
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
}

// A press on an arrow steps at once; held, it steps again after the delay and then at the
// interval until the pointer lets go or leaves the arrow.
function bindArrow(arrow, step) {
  const direction = arrow.classList.contains("up") ? 1 : -1;
  let timer = null;
  const stop = () => {
    clearTimeout(timer);
    timer = null;
  };
  const repeat = (delay) => {
    timer = setTimeout(() => {
      step(direction);
      repeat(REPEAT_INTERVAL_MS);
    }, delay);
  };
  arrow.addEventListener("pointerdown", (event) => {
    if (event.button !== 0) return;
    event.preventDefault(); // the box keeps the focus, as on the desktop
    arrow.setPointerCapture?.(event.pointerId);
    stop();
    step(direction);
    repeat(REPEAT_DELAY_MS);
  });
  for (const end of ["pointerup", "pointercancel", "lostpointercapture"]) {
    arrow.addEventListener(end, stop);
  }
  arrow.addEventListener("mousedown", (event) => event.preventDefault());
  arrow.addEventListener("contextmenu", (event) => event.preventDefault());
}

function bindWheel(frame, step) {
  let remainder = 0;
  frame.addEventListener(
    "wheel",
    (event) => {
      event.preventDefault();
      remainder -= event.deltaY * WHEEL_UNITS[event.deltaMode];
      const notches = Math.trunc(remainder / NOTCH);
      if (notches === 0) return;
      remainder -= notches * NOTCH;
      step(event.ctrlKey ? notches * 10 : notches);
    },
    { passive: false },
  );
}

// Binds the box; returns what shows the core's state for it ("value min max", or the value
// alone for the force).
export function bindSpinBox(widget, index, core, act) {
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
  bindKeys(input, commit, step);
  for (const arrow of widget.frame.querySelectorAll(".arrow")) bindArrow(arrow, step);
  bindWheel(widget.frame, step);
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
