#include "widget_actuator.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <stdexcept>

namespace gasort {

WidgetActuator::WidgetActuator(const TForm1& form, MainWindow& window, std::ostream& out)
    : form_(form), window_(window), out_(out) {
    window_.setDialogs(this);
}

WidgetActuator::~WidgetActuator() { window_.setDialogs(nullptr); }

template <typename Widget>
Widget* WidgetActuator::widget(const std::string& name) {
    auto* found = window_.findChild<Widget*>(QString::fromStdString(name));
    // The script reader knows every control the form has, and the layout has each of them.
    if (found == nullptr) throw std::logic_error("the window has no widget " + name);
    return found;
}

void WidgetActuator::click(const std::string& component) {
    QTest::mouseClick(widget<QAbstractButton>(component), Qt::LeftButton);
}

void WidgetActuator::type(const std::string& component, const std::string& text) {
    auto* box = widget<QAbstractSpinBox>(component);
    box->setFocus();
    box->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(box, QString::fromStdString(text));
    QTest::keyClick(box, Qt::Key_Return);
}

void WidgetActuator::step(const std::string& component, std::int64_t steps) {
    widget<QAbstractSpinBox>(component)->stepBy(static_cast<int>(steps));
}

void WidgetActuator::setChecked(const std::string& component, bool checked) {
    auto* box = widget<QCheckBox>(component);
    // On the box's square: the middle of the widget may lie beyond its caption, where a click
    // does nothing.
    if (box->isChecked() != checked) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
}

void WidgetActuator::move(const std::string& component, std::int64_t position) {
    widget<QSlider>(component)->setValue(static_cast<int>(position));
}

void WidgetActuator::record(const std::optional<std::string>& answer) {
    answer_ = answer;
    click("BitBtn1");
    answer_.reset();  // a later bare click's dialog is cancelled
}

void WidgetActuator::close() {
    if (beforeClose) beforeClose();
    beforeClose = nullptr;
    window_.close();
}

}  // namespace gasort
