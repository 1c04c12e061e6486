#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "session/user_action.h"
#include "window/ga_unit1.h"
#include "window/user_dialogs.h"

namespace gasort {

// One running program as every front-end sees it: the form, and every user action on it run
// through perform() under one guard. The window, the page and the lab are adapters over a
// session: they turn their toolkit's events into actions and show what the session holds.
class Session : private UserDialogs {
public:
    explicit Session(std::uint32_t seed = 0, char decimalSeparator = '.');
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    TForm1& form() { return form_; }
    const TForm1& form() const { return form_; }
    char decimalSeparator() const { return form_.decimalSeparator(); }

    // Runs one action to its end. Returns false when an error escaped the handlers; the error
    // box's text and the bare message then say what. A control the action does not apply to
    // (a click on a spin box, say) is left alone.
    bool perform(const UserAction& action);
    const std::string& errorText() const { return errorText_; }
    const std::string& errorMessage() const { return errorMessage_; }

    // Whether a click on `control` asks for the record file's name now.
    bool clickAsksRecordFileName(std::size_t control) const;
    // The answer to the next click's question, handed over before the click by a front-end
    // that cannot wait inside a handler (nothing: the dialog is cancelled). ".csv" is added to
    // a name without extension. An answer that no click takes is forgotten with the click.
    void answerRecordFileName(std::optional<std::string> typed);

    // The front-end's own dialogs, asked while a handler runs: the save dialog when no answer
    // was handed over, and the message box. Without them a question not answered beforehand is
    // cancelled and messages wait for takeMessage(). The session does not own them.
    void setDialogs(UserDialogs* dialogs) { dialogs_ = dialogs; }
    // The oldest message that waits, oldest first; each is handed out once.
    std::optional<std::string> takeMessage();

    // What every control shows (see shown_state.h), with the session's decimal separator.
    std::string shownState() const;

    // Cancel in the error box ends the program at once: the lines the record file still
    // buffers are handed to the system first, as far as that goes. Never throws.
    void lastWords() noexcept;

    // Who watches the session (its log, say): told of every action before it runs, and of each
    // answer to the record file's question as the handler gets it.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void actionStarts(const UserAction& action) = 0;
        virtual void recordNameAnswered(const std::optional<std::string>& name) = 0;
    };
    // Null: nobody. The session does not own it.
    void setObserver(Observer* observer) { observer_ = observer; }

private:
    std::optional<std::string> askRecordFileName() override;
    void showMessage(const std::string& text) override;
    void run(const UserAction& action);

    TForm1 form_;
    UserDialogs* dialogs_ = nullptr;
    Observer* observer_ = nullptr;
    std::optional<std::optional<std::string>> answer_;
    std::deque<std::string> messages_;
    std::string errorText_;
    std::string errorMessage_;
};

}  // namespace gasort
