#pragma once

#include <QSpinBox>

#include "bindings.h"
#include "window/spin_edit.h"

namespace gasort {

// The integer spin box widget of a SpinEdit model. The model holds the truth and decides the
// bounds; the widget only takes the user's typing and arrow steps to it and shows its value.
class ModelSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit ModelSpinBox(QWidget* parent = nullptr);

    // Shows `model`; typed text and arrow steps go to `act` as actions on row `row`.
    void bind(SpinEdit& model, std::size_t row, Act act);
    void stepBy(int steps) override;
    QString textFromValue(int value) const override;

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    void show();

    SpinEdit* model_ = nullptr;
    std::size_t row_ = 0;
    Act act_;
};

}  // namespace gasort
