#pragma once

#include <QDoubleSpinBox>

#include "window/float_spin_edit.h"

namespace gasort {

// The decimal spin box widget of a FloatSpinEdit model, showing two decimals with the
// locale's decimal separator.
class ModelDecimalSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit ModelDecimalSpinBox(QWidget* parent = nullptr);

    void bind(FloatSpinEdit& model, char decimalSeparator);
    void stepBy(int steps) override;
    QValidator::State validate(QString& text, int& position) const override;
    QString textFromValue(double value) const override;

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    void show();

    FloatSpinEdit* model_ = nullptr;
    char separator_ = '.';
};

}  // namespace gasort
