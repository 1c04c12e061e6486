// The functions the page calls. Controls are named by their row in the control table; texts
// come back in memory that stays valid until the next call that returns text.
#include <emscripten/emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>

#include "chart/record_chart.h"
#include "population/colours.h"
#include "session/decimal_separator.h"
#include "session/share_link.h"
#include "web_program.h"
#include "window/control_table.h"
#include "window/record_file_name.h"
#include "window/strip_description.h"

namespace {

std::unique_ptr<gasort::web::WebProgram> program;
std::string returnedText;
std::string linkError;
std::string chartSvg;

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

const gasort::Control& row(int control) {
    return gasort::controlTable()[static_cast<std::size_t>(control)];
}

bool isButton(int control) {
    return validControl(control) && row(control).kind == gasort::ControlKind::Button &&
           row(control).handler != nullptr;
}

gasort::Session& session() { return program->session(); }

// Runs one action on a control: 1 when it ran to its end, 0 when an error escaped (see
// gasort_error_text), -1 for a control that does not exist.
int perform(gasort::UserAction::Kind kind, int control, std::string text = {},
            std::int64_t number = 0) {
    if (!validControl(control)) return -1;
    return program->perform({kind, static_cast<std::size_t>(control), std::move(text), number}) ? 1
                                                                                                : 0;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int gasort_control_count() {
    return static_cast<int>(gasort::controlTable().size());
}

EMSCRIPTEN_KEEPALIVE const char* gasort_control_name(int control) {
    if (!validControl(control)) return "";
    return returned(std::string(row(control).component));
}

EMSCRIPTEN_KEEPALIVE const char* gasort_control_kind(int control) {
    if (!validControl(control)) return "";
    return kindName(row(control).kind);
}

// What a screen reader calls the control, and what it does (empty for none).
EMSCRIPTEN_KEEPALIVE const char* gasort_control_accessible_name(int control) {
    if (!validControl(control)) return "";
    return returned(std::string(gasort::accessibleName(row(control))));
}

EMSCRIPTEN_KEEPALIVE const char* gasort_control_purpose(int control) {
    if (!validControl(control)) return "";
    return returned(std::string(row(control).purpose));
}

// Whether a screen reader announces the control's changes as they come: the population's
// size, which most actions change and which a reader who cannot see the strip follows.
EMSCRIPTEN_KEEPALIVE int gasort_control_announced(int control) {
    return validControl(control) &&
                   row(control).model == gasort::ControlModel{&gasort::TForm1::Label6}
               ? 1
               : 0;
}

// The decimal separator the program uses where the browser's language writes `separator`.
EMSCRIPTEN_KEEPALIVE int gasort_decimal_separator_for(const char* separator) {
    return gasort::decimalSeparatorFor(separator == nullptr ? "" : separator);
}

// A freshly started program. Record files live in a folder of their own, so that a name with
// a folder in it fails to open as it would where that folder does not exist.
EMSCRIPTEN_KEEPALIVE void gasort_start(int decimalSeparator, int stripWidth, int stripHeight) {
    ::mkdir("/records", 0777);
    ::chdir("/records");
    program = std::make_unique<gasort::web::WebProgram>(static_cast<char>(decimalSeparator),
                                                        stripWidth, stripHeight);
}

// Every action runs to its end at once: the page asks for the record file's name before a
// click that needs it (gasort_click_asks_record_name, gasort_answer_record_name) and shows the
// messages after it (gasort_take_message).
EMSCRIPTEN_KEEPALIVE int gasort_click(int control) {
    if (!isButton(control)) return -1;
    return perform(gasort::UserAction::Kind::Click, control);
}

EMSCRIPTEN_KEEPALIVE int gasort_click_asks_record_name(int control) {
    return validControl(control) &&
                   session().clickAsksRecordFileName(static_cast<std::size_t>(control))
               ? 1
               : 0;
}

// The name typed for the next click's question, or null when the dialog was cancelled.
EMSCRIPTEN_KEEPALIVE void gasort_answer_record_name(const char* typed) {
    session().answerRecordFileName(typed == nullptr ? std::nullopt
                                                    : std::optional<std::string>(typed));
}

// The oldest message not yet shown, or null when none is left.
EMSCRIPTEN_KEEPALIVE const char* gasort_take_message() {
    std::optional<std::string> text = session().takeMessage();
    return text ? returned(std::move(*text)) : nullptr;
}

EMSCRIPTEN_KEEPALIVE int gasort_type(int control, const char* text) {
    return perform(gasort::UserAction::Kind::Type, control, text);
}

EMSCRIPTEN_KEEPALIVE int gasort_step(int control, double steps) {
    return perform(gasort::UserAction::Kind::Step, control, {}, static_cast<std::int64_t>(steps));
}

EMSCRIPTEN_KEEPALIVE int gasort_set_checked(int control, int checked) {
    return perform(checked != 0 ? gasort::UserAction::Kind::Tick : gasort::UserAction::Kind::Untick,
                   control);
}

EMSCRIPTEN_KEEPALIVE int gasort_move(int control, double position) {
    return perform(gasort::UserAction::Kind::Move, control, {},
                   static_cast<std::int64_t>(position));
}

EMSCRIPTEN_KEEPALIVE int gasort_close() {
    return program->perform({gasort::UserAction::Kind::Close}) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* gasort_error_text() { return session().errorText().c_str(); }

EMSCRIPTEN_KEEPALIVE const char* gasort_shown_state() { return returned(session().shownState()); }

// The page's canvas has a new pixel ratio (and its text boxes this height in CSS pixels).
EMSCRIPTEN_KEEPALIVE void gasort_resize_strip(double ratio, int textHeight) {
    program->resizeStrip(ratio, textHeight);
}

// Draws the strip when it was redrawn since it was last drawn, or with `always` in any case
// (the canvas was resized); returns 1 when it drew.
EMSCRIPTEN_KEEPALIVE int gasort_draw_strip(int always) {
    return program->drawStrip(always != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int gasort_record_open() { return session().form().record.DO_CSV ? 1 : 0; }

// The record file's name as opened, relative to the records' folder.
EMSCRIPTEN_KEEPALIVE const char* gasort_record_path() {
    return returned(session().form().record.fileName);
}

EMSCRIPTEN_KEEPALIVE const char* gasort_record_download_name() {
    return returned(gasort::fileNameOf(session().form().record.fileName));
}

EMSCRIPTEN_KEEPALIVE void gasort_last_words() { session().lastWords(); }

// The strip's text alternative: a line per shown column (slot, genes, penalty, how it was made).
EMSCRIPTEN_KEEPALIVE const char* gasort_strip_text() {
    return returned(gasort::describeStrip(session().form().view));
}

// The strip's colours for a legend: a line with the strip's background and the texts' boxes,
// then a line per way of making an individual: its colour, the colour once it has been a
// crossover parent, its penalty's colour and what it means; fields separated by tabs.
EMSCRIPTEN_KEEPALIVE const char* gasort_colour_legend() {
    std::string text = gasort::cssColour(gasort::view::kBackground) + "\t" +
                       gasort::cssColour(gasort::view::kTextBackground) + "\n";
    for (const gasort::ColourMeaning& meaning : gasort::colourMeanings()) {
        text += gasort::cssColour(meaning.colour) + "\t" +
                gasort::cssColour(gasort::parentMarked(meaning.colour)) + "\t" +
                gasort::cssColour(meaning.colour | gasort::view::kPenaltyLighten) + "\t" +
                std::string(meaning.made) + "\n";
    }
    return returned(std::move(text));
}

EMSCRIPTEN_KEEPALIVE void gasort_warm_up() { program->warmUp(); }

// The session so far as a script of `gasort-lab run`, and as a link's fragment (without "#").
EMSCRIPTEN_KEEPALIVE const char* gasort_session_log() { return program->log().c_str(); }

EMSCRIPTEN_KEEPALIVE const char* gasort_share_fragment() {
    return returned(gasort::shareFragment(program->log()));
}

// Opens the session a link's fragment carries: the number of its actions, with the program
// started afresh and nothing run yet, or -1 when it cannot be replayed (gasort_link_error says
// why) and the program is left as it was.
EMSCRIPTEN_KEEPALIVE int gasort_open_link(const char* fragment) {
    linkError.clear();
    if (!program->openLink(fragment == nullptr ? "" : fragment, linkError)) return -1;
    return static_cast<int>(program->replayLength());
}

EMSCRIPTEN_KEEPALIVE const char* gasort_link_error() { return linkError.c_str(); }

// Runs the link's next action: 1 when one ran, 0 when none is left.
EMSCRIPTEN_KEEPALIVE int gasort_replay_next() { return program->replayNext() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void gasort_replay_back() { program->replayBack(); }

// How many of the link's actions have run, and how many it holds; both 0 without a link, and
// equal once the user acts.
EMSCRIPTEN_KEEPALIVE int gasort_replay_position() {
    return static_cast<int>(program->replayPosition());
}

EMSCRIPTEN_KEEPALIVE int gasort_replay_length() {
    return static_cast<int>(program->replayLength());
}

// Counts the changes of the record's chart: the page redraws it when the count moves.
EMSCRIPTEN_KEEPALIVE double gasort_chart_changes() {
    return static_cast<double>(program->chartChanges());
}

// The download name of the charted record.
EMSCRIPTEN_KEEPALIVE const char* gasort_record_chart_name() {
    return returned(gasort::fileNameOf(program->followedRecord()));
}

// The chart of the open record, or of the last one closed, as an SVG document; empty when no
// record was opened. Titled with the record's download name, as `gasort-lab chart` titles it.
EMSCRIPTEN_KEEPALIVE const char* gasort_record_chart_svg() {
    if (program->followedRecord().empty()) return "";
    gasort::writeRecordChartSvg(chartSvg, program->recordCycles(),
                                gasort::fileNameOf(program->followedRecord()));
    return chartSvg.c_str();
}

}  // extern "C"
