#include "model_spin_box.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <limits>

#include "deferred_show.h"

namespace gasort {

ModelSpinBox::ModelSpinBox(QWidget* parent) : QSpinBox(parent) {
    // The widget must never clamp on its own: the model's rules differ from QSpinBox's.
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setKeyboardTracking(false);
}

void ModelSpinBox::bind(SpinEdit& model, std::size_t row, Act act) {
    model_ = &model;
    row_ = row;
    act_ = std::move(act);
    model.onShow = [sync = new DeferredShow(this, [this] { show(); })] { sync->request(); };
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        if (model_) {
            act_({UserAction::Kind::Type, row_, lineEdit()->text().toStdString()});
        }
    });
    show();
}

void ModelSpinBox::stepBy(int steps) {
    if (model_) act_({UserAction::Kind::Step, row_, {}, steps});
}

QString ModelSpinBox::textFromValue(int value) const { return QString::number(value); }

void ModelSpinBox::show() {
    const QSignalBlocker blocker(this);
    // The value brings its text along (textFromValue is the model's own text), so the text is
    // laid out once; it is written by hand only where the box still shows something else.
    setValue(model_->Value());
    const QString text = textFromValue(model_->Value());
    if (lineEdit()->text() != text) lineEdit()->setText(text);
}

}  // namespace gasort
