// The chart of the open record beneath the window, drawn by the core as SVG from the record's
// lines and redrawn only when an action changed them. A closed record keeps its last chart,
// with a link that saves it; before any record the place says how to start one.
import { timed } from "./program.js";

const HINT = "Press the floppy button to record; the record's chart grows here.";

export function bindRecordChart(core) {
  const chart = document.getElementById("record-chart");
  const save = document.getElementById("save-chart");
  const hint = document.createElement("p");
  hint.className = "hint";
  hint.textContent = HINT;
  chart.replaceChildren(hint);
  let changes = null;
  let svg = "";
  let offered = null;
  let url = null;

  const offer = () => {
    if (url) URL.revokeObjectURL(url);
    url = URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" }));
    save.href = url;
    save.download = core.recordChartName().replace(/\.[^./]*$/, "") + ".svg";
  };

  return () => {
    const now = core.chartChanges();
    if (now !== changes) {
      changes = now;
      timed("gasort-chart", () => {
        svg = core.recordChartSvg();
        if (svg === "") chart.replaceChildren(hint);
        else chart.innerHTML = svg;
      });
    }
    // Once the record is closed its chart is final: the link saves that one.
    const closed = svg !== "" && !core.recordOpen();
    if (closed && offered !== changes) {
      offered = changes;
      offer();
    }
    save.hidden = !closed;
  };
}
