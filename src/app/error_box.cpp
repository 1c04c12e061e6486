#include "error_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdlib>

#include "deferred_show.h"

namespace gasort {

namespace {

bool showErrorBox(QWidget* parent, const QString& text) {
    // The application's title is the program file's name without its extension.
    const QString title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return QMessageBox::critical(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
}

ErrorBox& errorBox() {
    static ErrorBox box = showErrorBox;
    return box;
}

}  // namespace

void setErrorBox(ErrorBox box) { errorBox() = box ? std::move(box) : ErrorBox(showErrorBox); }

bool performShown(Session& session, const UserAction& action) {
    const HandlerScope scope;
    return session.perform(action);
}

void performInWindow(QWidget* parent, Session& session, const UserAction& action) {
    if (performShown(session, action)) return;
    // The box shows the window as the handler left it, also from within a nested handler.
    showPending();
    if (errorBox()(parent, QString::fromStdString(session.errorText()))) return;
    session.lastWords();
    std::_Exit(0);
}

}  // namespace gasort
