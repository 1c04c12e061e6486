#pragma once

#include <QWidget>
#include <memory>

#include "qt_dialogs.h"
#include "window/ga_unit1.h"

namespace Ui {
class Form1;
}

namespace gasort {

// The main window: the widgets of the layout, each bound to its model in the form.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(TForm1& form, QWidget* parent = nullptr);
    ~MainWindow() override;

    Ui::Form1& ui() { return *ui_; }
    // Replaces the Qt dialogs (for a driver that answers them itself); null restores them.
    void setDialogs(UserDialogs* dialogs) { form_.setDialogs(dialogs ? dialogs : &dialogs_); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void bindControls();

    TForm1& form_;
    std::unique_ptr<Ui::Form1> ui_;
    QtUserDialogs dialogs_;
};

}  // namespace gasort
