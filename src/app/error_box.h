#pragma once

#include <QString>
#include <functional>

#include "session/session.h"

class QWidget;

namespace gasort {

// Runs one user action in the session as one event of the window: the widgets show the models'
// state once it is done (see HandlerScope), and an error that escapes the handlers is reported
// in the error box with the session's text. OK goes on; Cancel hands the record's buffered
// lines over (Session::lastWords) and ends the program at once with exit code 0, without the
// close handler.
void performInWindow(QWidget* parent, Session& session, const UserAction& action);
// The same without the error box: false when an error escaped the handlers (the session holds
// its text).
bool performShown(Session& session, const UserAction& action);

// The error box itself; returns true for OK. Tests replace it to answer without a user.
using ErrorBox = std::function<bool(QWidget* parent, const QString& text)>;
void setErrorBox(ErrorBox box);

}  // namespace gasort
