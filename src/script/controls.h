#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/control_table.h"

namespace gasort {

// The controls a script can name: by component name ("Button12") or by the caption the
// window shows, in double quotes ("Tournament 2 & M"). Both come from the control table.
struct ControlName {
    std::string component;  // "Button12"
    ControlKind kind;
};

// Finds a control by component name or shown caption; nothing for an unknown name. The
// spin boxes that a label names ("No:", "No B:", "repeat:") go by that label's caption.
std::optional<ControlName> findControl(std::string_view name);

// Every control a script can name, in the order of the control table.
struct ControlInfo {
    std::string component;
    std::string caption;  // as shown; a spin box's label; empty when there is none
    ControlKind kind;
};
std::vector<ControlInfo> allControls();

// What an unknown name was likely meant to be, as " (...)" to follow "unknown control NAME".
std::string unknownControlHint(std::string_view name);

// The form's models and handlers behind a component name (which findControl returned).
void clickButton(TForm1& form, const std::string& component);
SpinEdit& spinBox(TForm1& form, const std::string& component);
// The decimal spin box of that name, or null for any other control.
FloatSpinEdit* decimalSpinBox(TForm1& form, const std::string& component);
CheckBox& checkBox(TForm1& form, const std::string& component);
TrackBar& trackBar(TForm1& form, const std::string& component);

}  // namespace gasort
