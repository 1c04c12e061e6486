#pragma once

#include <cstddef>
#include <functional>

#include "session/user_action.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QSlider;

namespace gasort {

class CheckBox;
class Label;
class TrackBar;

// Runs a user action on the window's session (MainWindow::perform).
using Act = std::function<void(const UserAction&)>;

// Each binding shows every change of the model in its widget and passes the user's actions on
// the widget, as actions on the control in row `row` of the control table, to `act`. The spin
// boxes (ModelSpinBox, ModelDecimalSpinBox) bind themselves the same way.
void bindButton(QAbstractButton* button, std::size_t row, Act act);
void bindCheckBox(QCheckBox* box, CheckBox& model, std::size_t row, Act act);
void bindTrackBar(QSlider* bar, TrackBar& model, std::size_t row, Act act);
void bindLabel(QLabel* label, Label& model);

}  // namespace gasort
