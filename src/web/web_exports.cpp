// The functions the page calls. Controls are named by their row in the control table; texts
// come back in memory that stays valid until the next call that returns text.
#include <emscripten/emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>

#include "web_program.h"
#include "window/control_table.h"
#include "window/record_file_name.h"

namespace {

std::unique_ptr<gasort::web::WebProgram> program;
std::string returnedText;

const char* returned(std::string text) {
    returnedText = std::move(text);
    return returnedText.c_str();
}

const char* kindName(gasort::ControlKind kind) {
    using K = gasort::ControlKind;
    switch (kind) {
        case K::Button: return "Button";
        case K::SpinBox: return "SpinBox";
        case K::DecimalSpinBox: return "DecimalSpinBox";
        case K::CheckBox: return "CheckBox";
        case K::TrackBar: return "TrackBar";
        case K::Label: return "Label";
        case K::Text: return "Text";
        case K::Shape: return "Shape";
        case K::Image: return "Image";
    }
    return "";
}

bool validControl(int control) {
    return control >= 0 && static_cast<std::size_t>(control) < gasort::controlTable().size();
}

bool isButton(int control) {
    if (!validControl(control)) return false;
    const gasort::Control& row = gasort::controlTable()[static_cast<std::size_t>(control)];
    return row.kind == gasort::ControlKind::Button && row.handler != nullptr;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int gasort_control_count() {
    return static_cast<int>(gasort::controlTable().size());
}

EMSCRIPTEN_KEEPALIVE const char* gasort_control_name(int control) {
    if (!validControl(control)) return "";
    return returned(
        std::string(gasort::controlTable()[static_cast<std::size_t>(control)].component));
}

EMSCRIPTEN_KEEPALIVE const char* gasort_control_kind(int control) {
    if (!validControl(control)) return "";
    return kindName(gasort::controlTable()[static_cast<std::size_t>(control)].kind);
}

// A freshly started program. Record files live in a folder of their own, so that a name with
// a folder in it fails to open as it would where that folder does not exist.
EMSCRIPTEN_KEEPALIVE void gasort_start(int decimalSeparator, int stripWidth, int stripHeight) {
    ::mkdir("/records", 0777);
    ::chdir("/records");
    program = std::make_unique<gasort::web::WebProgram>(static_cast<char>(decimalSeparator),
                                                        stripWidth, stripHeight);
}

// Each action returns 1 when it ran to its end, 0 when an error escaped (see
// gasort_error_text), -1 for a control the action does not apply to. Every action runs to its
// end at once: the page asks for the record file's name before a click that needs it
// (gasort_click_asks_record_name, gasort_answer_record_name) and shows the messages after it
// (gasort_take_message).
EMSCRIPTEN_KEEPALIVE int gasort_click(int control) {
    if (!isButton(control)) return -1;
    return program->click(control) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int gasort_click_asks_record_name(int control) {
    return isButton(control) && program->clickAsksRecordFileName(control) ? 1 : 0;
}

// The name typed for the next click's question, or null when the dialog was cancelled.
EMSCRIPTEN_KEEPALIVE void gasort_answer_record_name(const char* typed) {
    program->answerRecordFileName(typed == nullptr ? std::nullopt
                                                   : std::optional<std::string>(typed));
}

// The oldest message not yet shown, or null when none is left.
EMSCRIPTEN_KEEPALIVE const char* gasort_take_message() {
    std::optional<std::string> text = program->takeMessage();
    return text ? returned(std::move(*text)) : nullptr;
}

EMSCRIPTEN_KEEPALIVE int gasort_type(int control, const char* text) {
    if (!validControl(control)) return -1;
    return program->type(control, text) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int gasort_step(int control, double steps) {
    if (!validControl(control)) return -1;
    return program->step(control, static_cast<std::int64_t>(steps)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int gasort_set_checked(int control, int checked) {
    if (!validControl(control)) return -1;
    return program->setChecked(control, checked != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int gasort_move(int control, double position) {
    if (!validControl(control)) return -1;
    return program->move(control, static_cast<std::int64_t>(position)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int gasort_close() { return program->close() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE const char* gasort_error_text() { return program->errorText().c_str(); }

EMSCRIPTEN_KEEPALIVE const char* gasort_shown_state() { return returned(program->shownState()); }

// The page's canvas has a new pixel ratio (and its text boxes this height in CSS pixels).
EMSCRIPTEN_KEEPALIVE void gasort_resize_strip(double ratio, int textHeight) {
    program->resizeStrip(ratio, textHeight);
}

// Draws the strip when it was redrawn since it was last drawn, or with `always` in any case
// (the canvas was resized); returns 1 when it drew.
EMSCRIPTEN_KEEPALIVE int gasort_draw_strip(int always) {
    return program->drawStrip(always != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int gasort_record_open() { return program->form().record.DO_CSV ? 1 : 0; }

// The record file's name as opened, relative to the records' folder.
EMSCRIPTEN_KEEPALIVE const char* gasort_record_path() {
    return returned(program->form().record.fileName);
}

EMSCRIPTEN_KEEPALIVE const char* gasort_record_download_name() {
    return returned(gasort::fileNameOf(program->form().record.fileName));
}

EMSCRIPTEN_KEEPALIVE void gasort_last_words() { program->lastWords(); }

EMSCRIPTEN_KEEPALIVE void gasort_warm_up() { program->warmUp(); }

}  // extern "C"
