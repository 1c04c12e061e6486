#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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
    // Clicks are guarded by their caller (web_exports.cpp), which may sleep in a dialog.
    bool type(int control, std::string_view text);
    bool step(int control, std::int64_t steps);
    bool setChecked(int control, bool checked);
    bool move(int control, std::int64_t position);
    bool close();
    const std::string& errorText() const { return errorText_; }
    // An error escaped a handler with this message.
    void failed(std::string_view message);

    // What every control shows, a line per row of the control table (see shown_state.h).
    std::string shownState() const;
    // Draws the strip when the view was redrawn since it was last drawn, or `always` once it
    // exists; true when it drew.
    bool drawStrip(bool always);
    // Cancel in the error box ends the program: the lines the record file still buffers are
    // handed to the file first, so that the page can offer what was recorded.
    void lastWords();

    TForm1& form() { return form_; }
    const TForm1& form() const { return form_; }

private:
    template <typename Action>
    bool guarded(Action action);

    TForm1 form_;
    WebDialogs dialogs_;
    WebCanvas strip_;
    std::uint64_t drawnRedraw_ = 0;
    std::string errorText_;
};

}  // namespace gasort::web
