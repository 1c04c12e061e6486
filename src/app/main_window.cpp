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
#include "session/decimal_separator.h"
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

MainWindow::MainWindow(Session& session, std::optional<char> decimalSeparator, QWidget* parent)
    : QWidget(parent), session_(session), ui_(std::make_unique<Ui::Form1>()), dialogs_(this) {
    ui_->setupUi(this);
    ui_->BitBtn1->setIcon(floppyIcon());
    showCountLarge(ui_->Label6);
    move(239, 128);  // where the window was designed, not centred
    TForm1& form = session_.form();
    form.setDecimalSeparator(
        decimalSeparator.value_or(decimalSeparatorFor(QLocale().decimalPoint().toStdString())));
    ui_->Image1->setView(&form.view);
    // A run redraws thousands of times; Image1 asks for one paint when the handler is done.
    form.onRedraw = [sync = new DeferredShow(ui_->Image1, [image = ui_->Image1] {
                         image->redrawn();
                     })] { sync->request(); };
    session_.setDialogs(&dialogs_);
    bindControls();
    nameControls(this);
    pressButtonsOnReturn(this);
}

MainWindow::~MainWindow() {
    session_.form().onRedraw = nullptr;
    session_.setDialogs(nullptr);
}

void MainWindow::perform(const UserAction& action) { performInWindow(this, session_, action); }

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
    TForm1& f = session_.form();
    const Act act = [this](const UserAction& action) { perform(action); };
    for (const Control& c : controlTable()) {
        const std::size_t row = rowOf(c);
        switch (c.kind) {
            case ControlKind::Button:
                bindButton(widgetOf<QAbstractButton>(this, c.component), row, act);
                break;
            case ControlKind::SpinBox:
                widgetOf<ModelSpinBox>(this, c.component)->bind(*c.modelIn<SpinEdit>(f), row, act);
                break;
            case ControlKind::DecimalSpinBox:
                widgetOf<ModelDecimalSpinBox>(this, c.component)
                    ->bind(*c.modelIn<FloatSpinEdit>(f), f.decimalSeparator(), row, act);
                break;
            case ControlKind::CheckBox: {
                auto* box = widgetOf<QCheckBox>(this, c.component);
                box->adjustSize();  // a check box sizes itself to its caption
                bindCheckBox(box, *c.modelIn<CheckBox>(f), row, act);
                break;
            }
            case ControlKind::TrackBar:
                bindTrackBar(widgetOf<QSlider>(this, c.component), *c.modelIn<TrackBar>(f), row,
                             act);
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
    perform({UserAction::Kind::Close});
    event->accept();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    // Image1 follows the client width; the picture inside keeps its own size.
    ui_->Image1->resize(width(), ui_->Image1->height());
    QWidget::resizeEvent(event);
}

}  // namespace gasort
