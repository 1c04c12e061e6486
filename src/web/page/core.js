// The core's functions (web_exports.cpp) under the names the page uses. Controls go by their
// row in the core's control table.

export class Core {
  constructor(module) {
    const call = (name, result, args) => (...values) =>
      module.ccall(name, result, args, values);
    this.module = module;
    this.controlCount = call("gasort_control_count", "number", []);
    this.controlName = call("gasort_control_name", "string", ["number"]);
    this.controlKind = call("gasort_control_kind", "string", ["number"]);
    this.start = call("gasort_start", null, ["number", "number", "number"]);
    this.type = call("gasort_type", "number", ["number", "string"]);
    this.step = call("gasort_step", "number", ["number", "number"]);
    this.setChecked = call("gasort_set_checked", "number", ["number", "number"]);
    this.move = call("gasort_move", "number", ["number", "number"]);
    this.errorText = call("gasort_error_text", "string", []);
    this.shownState = call("gasort_shown_state", "string", []);
    this.drawStrip = call("gasort_draw_strip", "number", ["number"]);
    this.recordOpen = () => call("gasort_record_open", "number", [])() === 1;
    this.recordPath = call("gasort_record_path", "string", []);
    this.recordDownloadName = call("gasort_record_download_name", "string", []);
    this.lastWords = call("gasort_last_words", null, []);
    this.warmUp = call("gasort_warm_up", null, []);
  }

  // A click may open a dialog, so it answers with a promise.
  click(control) {
    return this.module.ccall("gasort_click", "number", ["number"], [control], { async: true });
  }

  // The controls of the core's table, in its order: [{ index, name, kind }].
  controls() {
    const list = [];
    for (let index = 0; index < this.controlCount(); ++index) {
      list.push({ index, name: this.controlName(index), kind: this.controlKind(index) });
    }
    return list;
  }
}
