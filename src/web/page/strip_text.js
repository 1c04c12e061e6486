// The strip's text alternative for a screen reader: a list beside the canvas, an item per shown
// column in the core's words (slot, genes, penalty, how it was made). It is brought up to date
// after each action that redrew the strip, once the browser is idle, and quietly: a reader goes
// to it when wanted, rather than hearing every change. Items are kept and only their changed
// texts written, and the list lies off the screen, where the browser does not lay it out.

export function stripText(list, core) {
  let shown = null;
  return () => {
    const text = core.stripText();
    if (text === shown) return;
    shown = text;
    const lines = text.split("\n");
    lines.pop(); // after the last line's end
    while (list.children.length > lines.length) list.lastElementChild.remove();
    while (list.children.length < lines.length) list.append(document.createElement("li"));
    lines.forEach((line, index) => {
      const item = list.children[index];
      if (item.textContent !== line) item.textContent = line;
    });
  };
}
