#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "record/record_follower.h"
#include "script/link_script.h"
#include "session/session.h"
#include "session/session_log.h"
#include "strip/strip_compositor.h"
#include "web_canvas.h"

namespace gasort::web {

// The program behind the page: the session, its log, the strip, the chart of the open record
// and the replay of a link. A handler cannot wait for the page's dialogs, so the page asks for
// the record file's name before a click that needs it (Session::clickAsksRecordFileName) and
// hands the answer over, and shows the messages a click left once it has run; nothing a
// handler does after a message depends on it.
class WebProgram {
public:
    WebProgram(char decimalSeparator, int stripWidth, int stripHeight);

    Session& session() { return *session_; }
    const TForm1& form() const { return session_->form(); }
    // Runs the user's action: a user who acts takes the session over from a link's replay.
    bool perform(const UserAction& action);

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

    // The session so far as a script of `gasort-lab run`.
    const std::string& log() const { return log_; }

    // Reads a link's session; on success the program starts afresh with the link's decimal
    // separator, and the replay stands before its first action. Nothing runs yet.
    bool openLink(std::string_view fragment, std::string& error);
    std::size_t replayLength() const { return link_.actions.size(); }
    std::size_t replayPosition() const { return replayed_; }
    // Runs the link's next action as the user did it, its record name answered from the link
    // and its messages and errors taken as OK takes them; false when none is left.
    bool replayNext();
    // Starts afresh and runs the link's actions up to the one before the last one run.
    void replayBack();

    // The record file opened last since the program started (empty: none) and its cycles,
    // which follow each action.
    const std::string& followedRecord() const { return follower_.path(); }
    const std::vector<CycleRecord>& recordCycles() const { return follower_.cycles(); }
    // Counts the changes of the chart's cycles, for a page that redraws only on a change.
    std::uint64_t chartChanges() const { return chartChanges_; }

private:
    void start(char decimalSeparator);
    void followRecord();

    char pageSeparator_;
    std::string log_;
    // The log watches the session, so it ends first.
    std::unique_ptr<Session> session_;
    std::unique_ptr<SessionLog> sessionLog_;
    WebCanvas strip_;
    PageTextPainter painter_;
    std::optional<StripCompositor> compositor_;  // at a whole pixel ratio
    std::vector<std::uint32_t> pixels_;          // what it composed
    std::uint64_t drawnRedraw_ = 0;
    RecordFollower follower_;
    bool recordWasOpen_ = false;
    std::uint64_t chartChanges_ = 0;
    LinkScript link_;
    std::size_t replayed_ = 0;
};

}  // namespace gasort::web
