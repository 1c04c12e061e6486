// The layout's tooltips where no pointer hovers: the browser shows an element's title under
// the mouse; this shows the same text below a control that the keyboard moved to, and under a
// finger held on it. A long press shows the tip instead of clicking.

const LONG_PRESS_MS = 500;
const SHOWN_AFTER_PRESS_MS = 1500;
const MOVE_TOLERANCE_PX = 10;
const CLICK_AFTER_PRESS_MS = 400;

function placeBelow(tip, frame) {
  const box = frame.getBoundingClientRect();
  tip.hidden = false;
  const width = tip.offsetWidth;
  const left = Math.min(Math.max(4, box.left), document.documentElement.clientWidth - width - 4);
  const below = box.bottom + 4;
  const top = below + tip.offsetHeight > document.documentElement.clientHeight
    ? box.top - tip.offsetHeight - 4
    : below;
  tip.style.left = `${left}px`;
  tip.style.top = `${top}px`;
}

export function bindTips(container, tip) {
  let byKeyboard = false;
  let shownBy = null;
  const show = (frame, by) => {
    tip.textContent = frame.title;
    placeBelow(tip, frame);
    shownBy = by;
  };
  const hide = (by = shownBy) => {
    if (by !== shownBy) return;
    tip.hidden = true;
    shownBy = null;
  };
  document.addEventListener(
    "keydown",
    (event) => {
      byKeyboard = true;
      if (event.key === "Escape") hide();
    },
    true,
  );
  document.addEventListener(
    "pointerdown",
    () => {
      byKeyboard = false;
    },
    true,
  );
  container.addEventListener("focusin", (event) => {
    const frame = event.target.closest("[title]");
    if (frame && byKeyboard) show(frame, "focus");
    else hide("focus");
  });
  container.addEventListener("focusout", () => hide("focus"));
  bindLongPress(
    container,
    (frame) => show(frame, "press"),
    () => hide("press"),
  );
}

function bindLongPress(container, show, hide) {
  let timer = null;
  let start = null;
  let pressed = false;
  let clickIgnoredUntil = 0;
  const cancel = () => {
    clearTimeout(timer);
    timer = null;
  };
  container.addEventListener("pointerdown", (event) => {
    pressed = false;
    cancel();
    const frame = event.target.closest("[title]");
    if (event.pointerType !== "touch" || !frame) return;
    start = { x: event.clientX, y: event.clientY };
    timer = setTimeout(() => {
      pressed = true;
      show(frame);
    }, LONG_PRESS_MS);
  });
  container.addEventListener("pointermove", (event) => {
    if (timer && Math.hypot(event.clientX - start.x, event.clientY - start.y) > MOVE_TOLERANCE_PX) {
      cancel();
    }
  });
  for (const end of ["pointerup", "pointercancel"]) {
    container.addEventListener(end, () => {
      cancel();
      if (!pressed) return;
      pressed = false;
      clickIgnoredUntil = performance.now() + CLICK_AFTER_PRESS_MS;
      setTimeout(hide, SHOWN_AFTER_PRESS_MS);
    });
  }
  // The press was for the tip: a click it ends in does nothing.
  container.addEventListener(
    "click",
    (event) => {
      if (performance.now() > clickIgnoredUntil) return;
      event.preventDefault();
      event.stopPropagation();
    },
    true,
  );
  container.addEventListener("contextmenu", (event) => {
    if (event.target.closest("[title]")) event.preventDefault();
  });
}
