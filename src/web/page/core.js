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
    this.controlAccessibleName = call("gasort_control_accessible_name", "string", ["number"]);
    this.controlPurpose = call("gasort_control_purpose", "string", ["number"]);
    this.controlAnnounced = (control) =>
      call("gasort_control_announced", "number", ["number"])(control) === 1;
    this.decimalSeparatorFor = call("gasort_decimal_separator_for", "number", ["string"]);
    this.start = call("gasort_start", null, ["number", "number", "number"]);
    this.type = call("gasort_type", "number", ["number", "string"]);
    this.step = call("gasort_step", "number", ["number", "number"]);
    this.setChecked = call("gasort_set_checked", "number", ["number", "number"]);
    this.move = call("gasort_move", "number", ["number", "number"]);
    this.errorText = call("gasort_error_text", "string", []);
    this.shownState = call("gasort_shown_state", "string", []);
    this.resizeStrip = call("gasort_resize_strip", null, ["number", "number"]);
    this.drawStrip = call("gasort_draw_strip", "number", ["number"]);
    this.recordOpen = () => call("gasort_record_open", "number", [])() === 1;
    this.recordPath = call("gasort_record_path", "string", []);
    this.recordDownloadName = call("gasort_record_download_name", "string", []);
    this.lastWords = call("gasort_last_words", null, []);
    this.warmUp = call("gasort_warm_up", null, []);
    this.stripText = call("gasort_strip_text", "string", []);
    this.colourLegend = call("gasort_colour_legend", "string", []);
    this.click = call("gasort_click", "number", ["number"]);
    this.clickAsksRecordName = (control) =>
      call("gasort_click_asks_record_name", "number", ["number"])(control) === 1;
    // The name typed, or null for a cancelled dialog.
    this.answerRecordName = call("gasort_answer_record_name", null, ["string"]);
    this.sessionLog = call("gasort_session_log", "string", []);
    this.shareFragment = call("gasort_share_fragment", "string", []);
    this.openLink = call("gasort_open_link", "number", ["string"]);
    this.linkError = call("gasort_link_error", "string", []);
    this.replayNext = () => call("gasort_replay_next", "number", [])() === 1;
    this.replayBack = call("gasort_replay_back", null, []);
    this.replayPosition = call("gasort_replay_position", "number", []);
    this.replayLength = call("gasort_replay_length", "number", []);
    this.chartChanges = call("gasort_chart_changes", "number", []);
    this.recordChartSvg = call("gasort_record_chart_svg", "string", []);
    this.recordChartName = call("gasort_record_chart_name", "string", []);
  }

  // The messages the last action showed, oldest first; each is handed out once.
  takeMessages() {
    const texts = [];
    for (let text; (text = this.module._gasort_take_message()) !== 0; ) {
      texts.push(this.module.UTF8ToString(text));
    }
    return texts;
  }

  // The controls of the core's table, in its order:
  // [{ index, name, kind, accessibleName, purpose, announced }].
  controls() {
    const list = [];
    for (let index = 0; index < this.controlCount(); ++index) {
      list.push({
        index,
        name: this.controlName(index),
        kind: this.controlKind(index),
        accessibleName: this.controlAccessibleName(index),
        purpose: this.controlPurpose(index),
        announced: this.controlAnnounced(index),
      });
    }
    return list;
  }

  // The strip's colours: { background, textBackground, kinds: [{ colour, parent, penalty,
  // made }] }, each colour as CSS writes it.
  legend() {
    const [first, ...rest] = this.colourLegend().split("\n").filter((line) => line !== "");
    const [background, textBackground] = first.split("\t");
    const kinds = rest.map((line) => {
      const [colour, parent, penalty, made] = line.split("\t");
      return { colour, parent, penalty, made };
    });
    return { background, textBackground, kinds };
  }
}
