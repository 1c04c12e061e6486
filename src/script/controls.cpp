/*
 * Resolves names a script uses to entries of the control table, and reaches the form's models and
 * handlers behind them. findControl and allControls look only at actionable kinds, and match the
 * component name or the shown caption in double quotes. The accessors look the component up again
 * with findComponent. They throw std::logic_error when it is absent or of another kind, except
 * decimalSpinBox, which returns null.
 */
#include "script/controls.h"

#include <stdexcept>

namespace gasort {

namespace {

// A caption is named in double quotes; a component name is not.
bool namesCaption(std::string_view name, std::string_view caption) {
    return name.size() >= 2 && name.front() == '"' && name.back() == '"' && !caption.empty() &&
           name.substr(1, name.size() - 2) == caption;
}

// Shared by the reference-returning accessors: a missing component and a component whose model is
// not a `Model` both end in the same "not <what>" error.
template <typename Model>
Model& modelOf(TForm1& form, const std::string& component, const char* what) {
    const Control* control = findComponent(component);
    Model* model = control != nullptr ? control->modelIn<Model>(form) : nullptr;
    if (model == nullptr) throw std::logic_error("not " + std::string(what) + ": " + component);
    return *model;
}

}  // namespace

std::optional<ControlName> findControl(std::string_view name) {
    for (const Control& c : controlTable()) {
        // The first matching entry in table order wins, so a name shared by two entries resolves
        // to the earlier one.
        if (isActionable(c.kind) && (name == c.component || namesCaption(name, shownCaption(c)))) {
            return ControlName{std::string(c.component), c.kind};
        }
    }
    return std::nullopt;
}

std::vector<ControlInfo> allControls() {
    std::vector<ControlInfo> all;
    for (const Control& c : controlTable()) {
        if (isActionable(c.kind)) {
            all.push_back({std::string(c.component), std::string(shownCaption(c)), c.kind});
        }
    }
    return all;
}

void clickButton(TForm1& form, const std::string& component) {
    const Control* control = findComponent(component);
    if (control == nullptr || control->kind != ControlKind::Button) {
        throw std::logic_error("not a button: " + component);
    }
    (form.*control->handler)();
}

SpinEdit& spinBox(TForm1& form, const std::string& component) {
    return modelOf<SpinEdit>(form, component, "a spin box");
}

FloatSpinEdit* decimalSpinBox(TForm1& form, const std::string& component) {
    const Control* control = findComponent(component);
    return control != nullptr ? control->modelIn<FloatSpinEdit>(form) : nullptr;
}

CheckBox& checkBox(TForm1& form, const std::string& component) {
    return modelOf<CheckBox>(form, component, "a check box");
}

TrackBar& trackBar(TForm1& form, const std::string& component) {
    return modelOf<TrackBar>(form, component, "a track bar");
}

}  // namespace gasort
