#pragma once

#include <functional>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QSlider;
class QWidget;

namespace gasort {

class CheckBox;
class Label;
class TrackBar;

// Each binding shows every change of the model in its widget and passes the user's actions
// on the widget to the model. Handlers run through runGuarded, so an escaping error reaches
// the error box. The spin boxes (ModelSpinBox, ModelDecimalSpinBox) guard their own entries.
void bindButton(QAbstractButton* button, QWidget* window, std::function<void()> handler);
void bindCheckBox(QCheckBox* box, CheckBox& model, QWidget* window);
void bindTrackBar(QSlider* bar, TrackBar& model, QWidget* window);
void bindLabel(QLabel* label, Label& model);

}  // namespace gasort
