// The focus ring: 2 pixels on the screen, just outside the control the keyboard is on, at any
// scale of the window. It is drawn beside the scaled controls, not by them, so that its width
// is the screen's and not the window's (a scaled outline would be rounded to whole pixels of
// the window first).

export function bindFocusRing(frame, controls, ring) {
  let focused = null;
  const place = () => {
    ring.hidden = focused === null;
    if (focused === null) return;
    const target = focused.closest(".spin, label.check") || focused;
    const box = target.getBoundingClientRect();
    const origin = frame.getBoundingClientRect();
    ring.style.left = `${box.left - origin.left}px`;
    ring.style.top = `${box.top - origin.top}px`;
    ring.style.width = `${box.width}px`;
    ring.style.height = `${box.height}px`;
  };
  controls.addEventListener("focusin", (event) => {
    focused = event.target.matches(":focus-visible") ? event.target : null;
    place();
  });
  controls.addEventListener("focusout", () => {
    focused = null;
    place();
  });
  window.addEventListener("gasort-fit", place);
}
