#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace gasort {

// The text of the error box for an error that escaped a handler.
QString errorBoxText(const QString& message);

// Runs a handler as one event of the window: the widgets show the models' state once it is
// done (see HandlerScope), and an error that escapes it is reported in the error box. OK goes on;
// Cancel ends the program at once with exit code 0, without the close handler; only the last
// words set below run before.
void runGuarded(QWidget* parent, const std::function<void()>& handler);

// What Cancel in the error box does just before the program ends (best effort, must not
// throw); null for nothing.
void setLastWords(std::function<void()> lastWords);

// The error box itself; returns true for OK. Tests replace it to answer without a user.
using ErrorBox = std::function<bool(QWidget* parent, const QString& text)>;
void setErrorBox(ErrorBox box);

}  // namespace gasort
