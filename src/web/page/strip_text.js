// The strip's text alternative for a screen reader: a list beside the canvas, an item per shown
// column in the core's words (slot, genes, penalty, how it was made). It is brought up to date
// after each action, quietly: a reader goes to it when wanted, rather than hearing every change.

export function stripText(list, core) {
  let shown = null;
  return () => {
    const text = core.stripText();
    if (text === shown) return;
    shown = text;
    const items = text
      .split("\n")
      .filter((line) => line !== "")
      .map((line) => {
        const item = document.createElement("li");
        item.textContent = line;
        return item;
      });
    list.replaceChildren(...items);
  };
}
