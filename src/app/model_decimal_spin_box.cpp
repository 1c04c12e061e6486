#include "model_decimal_spin_box.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace gasort {

ModelDecimalSpinBox::ModelDecimalSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {
    setDecimals(2);
    setRange(-1e9, 1e9);
    setKeyboardTracking(false);
}

void ModelDecimalSpinBox::bind(FloatSpinEdit& model, char decimalSeparator) {
    model_ = &model;
    separator_ = decimalSeparator;
    model.onShow = [this] { show(); };
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        if (model_) model_->userType(lineEdit()->text().toStdString(), separator_);
    });
    show();
}

void ModelDecimalSpinBox::stepBy(int steps) {
    if (model_) model_->userStep(steps);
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
    setValue(model_->Value());
    lineEdit()->setText(QString::fromStdString(model_->text(separator_)));
}

}  // namespace gasort
