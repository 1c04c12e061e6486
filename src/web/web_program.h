#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "web_canvas.h"
#include "web_dialogs.h"
#include "window/ga_unit1.h"

namespace gasort::web {

// The program behind the page: the form, its dialogs and the strip. Every user action names
// its control by its row in the control table and runs to its end through one guard, which
// catches an error that escapes the handlers and keeps the error box's text.
class WebProgram {
public:
    WebProgram(char decimalSeparator, int stripWidth, int stripHeight);
    ~WebProgram();
    WebProgram(const WebProgram&) = delete;
    WebProgram& operator=(const WebProgram&) = delete;

    // Each returns false when an error escaped; errorText() then holds the error box's text.
    bool click(int control);
    bool type(int control, std::string_view text);
    bool step(int control, std::int64_t steps);
    bool setChecked(int control, bool checked);
    bool move(int control, std::int64_t position);
    bool close();
    const std::string& errorText() const { return errorText_; }

    // Whether a click on the control asks for the record file's name; the page then asks the
    // user first and hands the answer over (nothing for cancel) before the click.
    bool clickAsksRecordFileName(int control) const;
    void answerRecordFileName(std::optional<std::string> typed) {
        dialogs_.answerRecordFileName(std::move(typed));
    }
    // The oldest message the actions showed that the page has not taken yet; the page shows
    // them after the action.
    std::optional<std::string> takeMessage() { return dialogs_.takeMessage(); }

    // What every control shows, a line per row of the control table (see shown_state.h).
    std::string shownState() const;
    // The page's canvas now has `ratio` device pixels a CSS pixel and text boxes `textHeight`
    // CSS pixels high; the strip must be drawn again.
    void resizeStrip(double ratio, int textHeight);
    // Draws the strip when the view was redrawn since it was last drawn, or `always` once it
    // exists; true when it drew.
    bool drawStrip(bool always);
    // Runs the busiest handlers on a scratch form (see warm_up.h) and draws its view the way
    // the strip is drawn, without showing it: the strip's code is compiled too, and its
    // pictures of the texts a run shows are ready.
    void warmUp();
    // Cancel in the error box ends the program: the lines the record file still buffers are
    // handed to the file first, so that the page can offer what was recorded.
    void lastWords();

    TForm1& form() { return form_; }
    const TForm1& form() const { return form_; }

private:
    template <typename Action>
    bool guarded(Action action);
    void failed(std::string_view message);

    TForm1 form_;
    WebDialogs dialogs_;
    WebCanvas strip_;
    PageTextPainter painter_;
    std::optional<StripPixels> pixels_;  // at a whole pixel ratio
    std::uint64_t drawnRedraw_ = 0;
    std::string errorText_;
};

}  // namespace gasort::web
