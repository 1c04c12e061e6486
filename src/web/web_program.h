#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "session/session.h"
#include "strip/strip_compositor.h"
#include "web_canvas.h"

namespace gasort::web {

// The program behind the page: the session and the strip. A handler cannot wait for the page's
// dialogs, so the page asks for the record file's name before a click that needs it
// (Session::clickAsksRecordFileName) and hands the answer over, and shows the messages a click
// left once it has run; nothing a handler does after a message depends on it.
class WebProgram {
public:
    WebProgram(char decimalSeparator, int stripWidth, int stripHeight);

    Session& session() { return session_; }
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
    const TForm1& form() const { return session_.form(); }

private:
    Session session_;
    WebCanvas strip_;
    PageTextPainter painter_;
    std::optional<StripCompositor> compositor_;  // at a whole pixel ratio
    std::vector<std::uint32_t> pixels_;          // what it composed
    std::uint64_t drawnRedraw_ = 0;
};

}  // namespace gasort::web
