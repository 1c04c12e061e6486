#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "qt_dialogs.h"
#include "session/session.h"

namespace Ui {
class Form1;
}

namespace gasort {

// The main window: the widgets of the layout, each bound to its model in the session's form;
// what the user does to a widget runs in the session as an action on its control.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Sets the session's decimal separator: `decimalSeparator` when given (a replayed script's,
    // which its decimals and record need), otherwise the region's.
    explicit MainWindow(Session& session, std::optional<char> decimalSeparator = std::nullopt,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    Ui::Form1& ui() { return *ui_; }
    Session& session() { return session_; }
    // Replaces the Qt dialogs (for a driver that answers them itself); null restores them.
    void setDialogs(UserDialogs* dialogs) { session_.setDialogs(dialogs ? dialogs : &dialogs_); }
    // Runs one action as an event of this window (see performInWindow).
    void perform(const UserAction& action);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void bindControls();

    Session& session_;
    std::unique_ptr<Ui::Form1> ui_;
    QtUserDialogs dialogs_;
};

}  // namespace gasort
