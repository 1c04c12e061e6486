#include "error_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdlib>
#include <exception>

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

std::function<void()>& lastWords() {
    static std::function<void()> words;
    return words;
}

}  // namespace

void setLastWords(std::function<void()> words) { lastWords() = std::move(words); }

QString errorBoxText(const QString& message) {
    QString text = message;
    if (!text.endsWith('.')) text += '.';
    return text +
           "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
}

void setErrorBox(ErrorBox box) { errorBox() = box ? std::move(box) : ErrorBox(showErrorBox); }

void runGuarded(QWidget* parent, const std::function<void()>& handler) {
    QString message;
    {
        const HandlerScope scope;
        try {
            handler();
            return;
        } catch (const std::exception& e) {
            message = QString::fromStdString(e.what());
        }
    }
    // The box shows the window as the handler left it, also from within a nested handler.
    showPending();
    if (errorBox()(parent, errorBoxText(message))) return;
    if (lastWords()) lastWords()();
    std::_Exit(0);
}

}  // namespace gasort
