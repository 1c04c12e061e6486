#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "window/control_table.h"

namespace gasort {

// The controls a script can name: by component name ("Button12") or by the caption the
// window shows, in double quotes ("Tournament 2 & M"). Both come from the control table.
struct ControlName {
    std::string component;  // "Button12"
    ControlKind kind;
};

// Finds a control a user acts on by component name or shown caption; nothing for an unknown
// name.
std::optional<ControlName> findControl(std::string_view name);

// The form's models and handlers behind a component name (which findControl returned).
void clickButton(TForm1& form, const std::string& component);
SpinEdit& spinBox(TForm1& form, const std::string& component);
// The decimal spin box of that name, or null for any other control.
FloatSpinEdit* decimalSpinBox(TForm1& form, const std::string& component);
CheckBox& checkBox(TForm1& form, const std::string& component);
TrackBar& trackBar(TForm1& form, const std::string& component);

}  // namespace gasort
