#include "model_spin_box.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <limits>

namespace gasort {

ModelSpinBox::ModelSpinBox(QWidget* parent) : QSpinBox(parent) {
    // The widget must never clamp on its own: the model's rules differ from QSpinBox's.
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setKeyboardTracking(false);
}

void ModelSpinBox::bind(SpinEdit& model) {
    model_ = &model;
    model.onShow = [this] { show(); };
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        if (model_) model_->userType(lineEdit()->text().toStdString());
    });
    show();
}

void ModelSpinBox::stepBy(int steps) {
    if (model_) model_->userStep(steps);
}

void ModelSpinBox::show() {
    const QSignalBlocker blocker(this);
    setValue(model_->Value());
    lineEdit()->setText(QString::number(model_->Value()));
}

}  // namespace gasort
