#pragma once

#include <QDoubleSpinBox>

#include "bindings.h"
#include "window/float_spin_edit.h"

namespace gasort {

// The decimal spin box widget of a FloatSpinEdit model, showing two decimals with the
// locale's decimal separator.
class ModelDecimalSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit ModelDecimalSpinBox(QWidget* parent = nullptr);

    // Shows `model` with `decimalSeparator`; typed text and arrow steps go to `act` as actions
    // on row `row`.
    void bind(FloatSpinEdit& model, char decimalSeparator, std::size_t row, Act act);
    void stepBy(int steps) override;
    QValidator::State validate(QString& text, int& position) const override;
    QString textFromValue(double value) const override;

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    void show();

    FloatSpinEdit* model_ = nullptr;
    std::size_t row_ = 0;
    Act act_;
    char separator_ = '.';
};

}  // namespace gasort
