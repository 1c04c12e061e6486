#include "model_decimal_spin_box.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "deferred_show.h"

namespace gasort {

ModelDecimalSpinBox::ModelDecimalSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {
    setDecimals(2);
    setRange(-1e9, 1e9);
    setKeyboardTracking(false);
}

void ModelDecimalSpinBox::bind(FloatSpinEdit& model, char decimalSeparator, std::size_t row,
                               Act act) {
    model_ = &model;
    row_ = row;
    act_ = std::move(act);
    separator_ = decimalSeparator;
    model.onShow = [sync = new DeferredShow(this, [this] { show(); })] { sync->request(); };
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        if (model_) {
            act_({UserAction::Kind::Type, row_, lineEdit()->text().toStdString()});
        }
    });
    show();
}

void ModelDecimalSpinBox::stepBy(int steps) {
    if (model_) act_({UserAction::Kind::Step, row_, {}, steps});
}

QValidator::State ModelDecimalSpinBox::validate(QString&, int&) const {
    // Whatever is typed is judged by the model when editing ends.
    return QValidator::Acceptable;
}

QString ModelDecimalSpinBox::textFromValue(double value) const {
    QString text = QString::number(value, 'f', 2);
    text.replace('.', QChar(separator_));
    return text;
}

void ModelDecimalSpinBox::show() {
    const QSignalBlocker blocker(this);
    // The value brings its two-decimal text along; the model's text is written by hand only
    // where the box still shows something else.
    setValue(model_->Value());
    const QString text = QString::fromStdString(model_->text(separator_));
    if (lineEdit()->text() != text) lineEdit()->setText(text);
}

}  // namespace gasort
