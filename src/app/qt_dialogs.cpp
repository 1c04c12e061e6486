#include "qt_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

namespace gasort {

namespace {

// Qt's file dialog keeps its history in a settings file of the user's; this program stores no
// settings, so those files are sent where nothing can be created.
void keepNoDialogHistory() {
    static const bool once = [] {
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, "/dev/null");
            QSettings::setPath(format, QSettings::SystemScope, "/dev/null");
        }
        return true;
    }();
    (void)once;
}

}  // namespace

std::optional<std::string> QtUserDialogs::askRecordFileName() {
    keepNoDialogHistory();
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter("Text file, comma separated (*.csv)");
    dialog.setDefaultSuffix("csv");
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Qt's own dialog, so that a name without extension gets ".csv" on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The designed starting folder is the root of drive C; where there is none, the home folder.
    dialog.setDirectory(QDir("C:/").exists() ? QString("C:/") : QDir::homePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

void QtUserDialogs::showMessage(const std::string& text) {
    const QString title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QMessageBox::information(parent_, title, QString::fromStdString(text));
}

}  // namespace gasort
