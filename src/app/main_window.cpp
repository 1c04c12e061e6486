#include "main_window.h"

#include <QCloseEvent>
#include <QLocale>

#include "accessibility.h"
#include "bindings.h"
#include "deferred_show.h"
#include "error_box.h"
#include "keyboard.h"
#include "ui_ga_unit1.h"

// The resources live in a static library, so they are registered by hand, outside any namespace.
static void initResources() { Q_INIT_RESOURCE(gasort); }

namespace gasort {

MainWindow::MainWindow(TForm1& form, QWidget* parent)
    : QWidget(parent), form_(form), ui_(std::make_unique<Ui::Form1>()), dialogs_(this) {
    initResources();
    ui_->setupUi(this);
    move(239, 128);  // where the window was designed, not centred
    // Labels and shapes are painted beneath every control, and never take the mouse.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->Label1, ui_->Label2, ui_->Label3,
                                                      ui_->Label4, ui_->Label5, ui_->Label6,
                                                      ui_->Label7, ui_->Shape1, ui_->Shape2}) {
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        w->lower();
    }
    // Labels and check boxes size themselves to their captions.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->Label1, ui_->Label2, ui_->Label3,
                                                      ui_->Label4, ui_->Label5, ui_->CheckBox1,
                                                      ui_->CheckBox2, ui_->CheckBox3}) {
        w->adjustSize();
    }
    ui_->Image1->lower();
    form_.setDecimalSeparator(QLocale().decimalPoint().at(0).toLatin1());
    ui_->Image1->setView(&form_.view);
    // A run redraws thousands of times; Image1 asks for one paint when the handler is done.
    form_.onRedraw = [sync = new DeferredShow(ui_->Image1, [image = ui_->Image1] {
                          image->redrawn();
                      })] { sync->request(); };
    form_.setDialogs(&dialogs_);
    bindControls();
    nameControls(this);
    pressButtonsOnReturn(this);
    // Cancel in the error box skips the close handler; the lines the record file still
    // buffers are handed to the system first, as far as that goes.
    setLastWords([&form = form_] {
        try {
            if (form.record.DO_CSV) form.record.CSV.flush();
        } catch (const std::exception&) {
        }
    });
}

MainWindow::~MainWindow() {
    setLastWords(nullptr);
    form_.onRedraw = nullptr;
    form_.setDialogs(nullptr);
}

void MainWindow::bindControls() {
    TForm1& f = form_;
    const struct {
        QAbstractButton* button;
        void (TForm1::*handler)();
    } buttons[] = {
        {ui_->Button1, &TForm1::Button1Click},   {ui_->Button2, &TForm1::Button2Click},
        {ui_->Button3, &TForm1::Button3Click},   {ui_->Button4, &TForm1::Button4Click},
        {ui_->Button5, &TForm1::Button5Click},   {ui_->Button6, &TForm1::Button6Click},
        {ui_->Button7, &TForm1::Button7Click},   {ui_->Button8, &TForm1::Button8Click},
        {ui_->Button9, &TForm1::Button9Click},   {ui_->Button10, &TForm1::Button10Click},
        {ui_->Button11, &TForm1::Button11Click}, {ui_->Button12, &TForm1::Button12Click},
        {ui_->Button13, &TForm1::Button13Click}, {ui_->Button14, &TForm1::Button14Click},
        {ui_->Button15, &TForm1::Button15Click}, {ui_->BitBtn1, &TForm1::BitBtn1Click},
    };
    for (const auto& b : buttons) bindButton(b.button, this, [&f, h = b.handler] { (f.*h)(); });

    ui_->SpinEdit1->bind(f.SpinEdit1);
    ui_->SpinEdit2->bind(f.SpinEdit2);
    ui_->SpinEdit3->bind(f.SpinEdit3);
    ui_->SpinEdit4->bind(f.SpinEdit4);
    ui_->SpinEdit5->bind(f.SpinEdit5);
    ui_->SpinEdit6->bind(f.SpinEdit6);
    ui_->SpinEdit7->bind(f.SpinEdit7);
    ui_->SpinEdit8->bind(f.SpinEdit8);
    ui_->FloatSpinEdit1->bind(f.FloatSpinEdit1, f.decimalSeparator());
    bindCheckBox(ui_->CheckBox1, f.CheckBox1, this);
    bindCheckBox(ui_->CheckBox2, f.CheckBox2, this);
    bindCheckBox(ui_->CheckBox3, f.CheckBox3, this);
    bindTrackBar(ui_->TrackBar1, f.TrackBar1, this);
    bindTrackBar(ui_->TrackBar2, f.TrackBar2, this);
    bindLabel(ui_->Label6, f.Label6);
    bindLabel(ui_->Label7, f.Label7);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    runGuarded(this, [this] { form_.FormClose(); });
    event->accept();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    // Image1 follows the client width; the picture inside keeps its own size.
    ui_->Image1->resize(width(), ui_->Image1->height());
    QWidget::resizeEvent(event);
}

}  // namespace gasort
