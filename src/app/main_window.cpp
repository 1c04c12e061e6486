#include "main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QSlider>
#include <stdexcept>
#include <string>
#include <string_view>

#include "accessibility.h"
#include "bindings.h"
#include "deferred_show.h"
#include "error_box.h"
#include "floppy_icon.h"
#include "keyboard.h"
#include "model_decimal_spin_box.h"
#include "model_spin_box.h"
#include "population_image.h"
#include "shape_widget.h"
#include "ui_ga_unit1.h"
#include "window/control_table.h"

namespace gasort {

namespace {

// The count label: 16 px, bold and navy. Set here rather than by a style sheet, whose parser
// and style would cost a millisecond at every start for one label.
void showCountLarge(QLabel* label) {
    QFont font = label->font();
    font.setPixelSize(16);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    label->setPalette(palette);
}

}  // namespace

MainWindow::MainWindow(TForm1& form, QWidget* parent)
    : QWidget(parent), form_(form), ui_(std::make_unique<Ui::Form1>()), dialogs_(this) {
    ui_->setupUi(this);
    ui_->BitBtn1->setIcon(floppyIcon());
    showCountLarge(ui_->Label6);
    move(239, 128);  // where the window was designed, not centred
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

namespace {

// The widget of a component, of the class the layout must give it.
template <typename Widget>
Widget* widgetOf(QWidget* window, std::string_view component) {
    auto* widget = window->findChild<Widget*>(
        QString::fromUtf8(component.data(), static_cast<qsizetype>(component.size())));
    if (widget == nullptr) {
        throw std::logic_error("the layout has no widget of the right class for " +
                               std::string(component));
    }
    return widget;
}

// Labels and shapes are painted beneath every control, and never take the mouse.
void putBeneath(QWidget* widget) {
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->lower();
}

}  // namespace

void MainWindow::bindControls() {
    TForm1& f = form_;
    for (const Control& c : controlTable()) {
        switch (c.kind) {
            case ControlKind::Button:
                bindButton(widgetOf<QAbstractButton>(this, c.component), this,
                           [&f, h = c.handler] { (f.*h)(); });
                break;
            case ControlKind::SpinBox:
                widgetOf<ModelSpinBox>(this, c.component)->bind(*c.modelIn<SpinEdit>(f));
                break;
            case ControlKind::DecimalSpinBox:
                widgetOf<ModelDecimalSpinBox>(this, c.component)
                    ->bind(*c.modelIn<FloatSpinEdit>(f), f.decimalSeparator());
                break;
            case ControlKind::CheckBox: {
                auto* box = widgetOf<QCheckBox>(this, c.component);
                box->adjustSize();  // a check box sizes itself to its caption
                bindCheckBox(box, *c.modelIn<CheckBox>(f), this);
                break;
            }
            case ControlKind::TrackBar:
                bindTrackBar(widgetOf<QSlider>(this, c.component), *c.modelIn<TrackBar>(f), this);
                break;
            case ControlKind::Label: {
                auto* label = widgetOf<QLabel>(this, c.component);
                putBeneath(label);
                bindLabel(label, *c.modelIn<Label>(f));
                break;
            }
            case ControlKind::Text: {
                auto* label = widgetOf<QLabel>(this, c.component);
                putBeneath(label);
                label->adjustSize();
                break;
            }
            case ControlKind::Shape: putBeneath(widgetOf<ShapeWidget>(this, c.component)); break;
            case ControlKind::Image: widgetOf<PopulationImage>(this, c.component)->lower(); break;
        }
    }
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
