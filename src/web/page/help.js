// The help beside the window: what each control does (the core's purpose texts, which the
// README and `gasort-lab controls` print too), a legend of the strip's colours in the strip's
// own colours, and what the error box means (written into the page from the README when the
// site is built). It opens from the "?" beside the window and closes again; the window stays as
// it is.

const POINTED_MS = 2000;

function listControls(list, core, widgets) {
  const rows = [];
  for (const control of core.controls()) {
    if (!control.purpose) continue;
    const name = document.createElement("dt");
    name.textContent = control.accessibleName;
    const purpose = document.createElement("dd");
    purpose.textContent = control.purpose;
    // Pointing at a row marks its control in the window, so that a box without a caption is
    // found too.
    const frame = widgets.get(control.name)?.frame;
    if (frame) {
      let timer = null;
      const mark = (on) => frame.classList.toggle("pointed", on);
      name.addEventListener("pointerenter", () => mark(true));
      name.addEventListener("pointerleave", () => mark(false));
      name.addEventListener("click", () => {
        mark(true);
        clearTimeout(timer);
        timer = setTimeout(() => mark(false), POINTED_MS);
      });
    }
    rows.push(name, purpose);
  }
  list.replaceChildren(...rows);
}

// A sample as the strip draws it: a gene in the colour, the same after a use as a parent, and
// a penalty in its lighter colour, each on its text box, on the strip's background.
function sample(legend, kind) {
  const box = document.createElement("span");
  box.className = "sample";
  box.style.background = legend.background;
  box.setAttribute("aria-hidden", "true");
  for (const [text, colour] of [[" 7 ", kind.colour], [" 7 ", kind.parent], ["12", kind.penalty]]) {
    const part = document.createElement("span");
    part.textContent = text;
    part.style.color = colour;
    part.style.background = legend.textBackground;
    box.append(part);
  }
  return box;
}

function showLegend(list, core) {
  const legend = core.legend();
  list.replaceChildren(
    ...legend.kinds.map((kind) => {
      const item = document.createElement("li");
      item.append(sample(legend, kind), kind.made);
      return item;
    }),
  );
}

function bindPanel(panel, open) {
  const close = panel.querySelector(".close");
  const setOpen = (shown) => {
    panel.hidden = !shown;
    open.setAttribute("aria-expanded", String(shown));
    document.documentElement.classList.toggle("help-open", shown);
    (shown ? close : open).focus();
  };
  open.addEventListener("click", () => setOpen(panel.hidden));
  close.addEventListener("click", () => setOpen(false));
  panel.addEventListener("keydown", (event) => {
    if (event.key === "Escape") {
      event.preventDefault();
      setOpen(false);
    }
  });
}

// The panel works at once; its lists are filled once the core has started.
export function bindHelp() {
  bindPanel(document.getElementById("help"), document.getElementById("help-open"));
}

export function fillHelp(core, widgets) {
  listControls(document.getElementById("help-controls"), core, widgets);
  showLegend(document.getElementById("help-colours"), core);
}
