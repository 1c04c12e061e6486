// The functions the page calls. Controls are named by their row in the control table; texts
// come back in memory that stays valid until the next call that returns text.
#include <emscripten/emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <exception>
#include <memory>
#include <string>

#include "record_name.h"
#include "warm_up.h"
#include "web_program.h"
#include "window/control_table.h"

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
// gasort_error_text), -1 for a control the action does not apply to.
//
// A click may sleep in a dialog. Every function on the way from here to the dialog is named in
// sleeping_functions.txt, so the guard is written out here, where the optimizer cannot inline
// it into a function of another name.
EMSCRIPTEN_KEEPALIVE int gasort_click(int control) {
    if (!validControl(control)) return -1;
    const gasort::Control& row = gasort::controlTable()[static_cast<std::size_t>(control)];
    if (row.kind != gasort::ControlKind::Button || row.handler == nullptr) return -1;
    try {
        (program->form().*row.handler)();
        return 1;
    } catch (const std::exception& e) {
        program->failed(e.what());
        return 0;
    }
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
    return returned(gasort::web::downloadName(program->form().record.fileName));
}

EMSCRIPTEN_KEEPALIVE void gasort_last_words() { program->lastWords(); }

EMSCRIPTEN_KEEPALIVE void gasort_warm_up() { gasort::web::warmUp(); }

}  // extern "C"
