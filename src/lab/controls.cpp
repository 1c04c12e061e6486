/*
 * Maps the names a script uses to the form's controls through fixed tables, one per kind. Each row
 * pairs a component name with its shown caption and a member pointer into TForm1. findControl
 * turns a name typed in a script into a component name and kind. clickButton, spinBox, checkBox
 * and trackBar then turn that component name into the form's handler or model, throwing
 * logic_error for a name of another kind. allControls lists every row for listings and hints.
 * FloatSpinEdit1 and the track bars have no caption and are matched by component name alone.
 */
#include "lab/controls.h"

#include <array>
#include <stdexcept>

#include "window/ga_unit1.h"

namespace gasort {

namespace {

// The member-function pointer is called on whichever form clickButton is given.
struct ButtonEntry {
    const char* component;
    const char* caption;  // as shown: a doubled "&" shows as one
    void (TForm1::*handler)();
};

// BitBtn1 has an empty caption, so namesCaption never matches it and a script can name it only as
// BitBtn1.
constexpr std::array<ButtonEntry, 16> kButtons{{
    {"Button1", "New", &TForm1::Button1Click},
    {"Button2", "do_T", &TForm1::Button2Click},
    {"Button3", "Sort_it", &TForm1::Button3Click},
    {"Button4", "Crossover", &TForm1::Button4Click},
    {"Button5", "Mutate1", &TForm1::Button5Click},
    {"Button6", "Mutate2", &TForm1::Button6Click},
    {"Button7", "Best10", &TForm1::Button7Click},
    {"Button8", "do_Roulette", &TForm1::Button8Click},
    {"Button9", "A vs. B  tour. elimination", &TForm1::Button9Click},
    {"Button10", "Tournament4 + Crossover", &TForm1::Button10Click},
    {"Button11", "Random ...", &TForm1::Button11Click},
    {"Button12", "Tournament 2 & M", &TForm1::Button12Click},
    {"Button13", "A & B  crossover", &TForm1::Button13Click},
    {"Button14", "Mix_it", &TForm1::Button14Click},
    {"Button15", "A & B 2x cross.", &TForm1::Button15Click},
    {"BitBtn1", "", &TForm1::BitBtn1Click},
}};

struct CheckBoxEntry {
    const char* component;
    const char* caption;
    CheckBox TForm1::*box;
};

constexpr std::array<CheckBoxEntry, 3> kCheckBoxes{{
    {"CheckBox1", "Mut.,", &TForm1::CheckBox1},
    {"CheckBox2", "Erase old generation", &TForm1::CheckBox2},
    {"CheckBox3", "Elitismus", &TForm1::CheckBox3},
}};

struct SpinBoxEntry {
    const char* component;
    const char* caption;  // the caption of the label that names the box, if one does
    SpinEdit TForm1::*box;
};

// Spin boxes with an empty caption have no label naming them and can be reached only by component
// name.
constexpr std::array<SpinBoxEntry, 8> kSpinBoxes{{
    {"SpinEdit1", "", &TForm1::SpinEdit1},
    {"SpinEdit2", "repeat:", &TForm1::SpinEdit2},
    {"SpinEdit3", "", &TForm1::SpinEdit3},
    {"SpinEdit4", "No:", &TForm1::SpinEdit4},
    {"SpinEdit5", "No B:", &TForm1::SpinEdit5},
    {"SpinEdit6", "", &TForm1::SpinEdit6},
    {"SpinEdit7", "", &TForm1::SpinEdit7},
    {"SpinEdit8", "", &TForm1::SpinEdit8},
}};

// Track bars carry no caption column, so findControl matches them only by component name, and
// allControls lists them with "".
constexpr std::array<std::pair<const char*, TrackBar TForm1::*>, 2> kTrackBars{{
    {"TrackBar1", &TForm1::TrackBar1},
    {"TrackBar2", &TForm1::TrackBar2},
}};

// A caption is named in double quotes; a component name is not.
bool namesCaption(std::string_view name, std::string_view caption) {
    // Both quotes and a non-empty caption are required, so the text "" never names a control whose
    // caption is empty.
    return name.size() >= 2 && name.front() == '"' && name.back() == '"' && !caption.empty() &&
           name.substr(1, name.size() - 2) == caption;
}

}  // namespace

// Searches buttons, check boxes, spin boxes, the decimal spin box, then track bars; the first
// match wins. Matching is exact and case-sensitive. The result always carries the table's own
// component name, so "\"Tournament 2 & M\"" yields Button12.
std::optional<ControlName> findControl(std::string_view name) {
    for (const auto& b : kButtons) {
        if (name == b.component || namesCaption(name, b.caption)) {
            return ControlName{b.component, ControlKind::Button};
        }
    }
    for (const auto& c : kCheckBoxes) {
        if (name == c.component || namesCaption(name, c.caption)) {
            return ControlName{c.component, ControlKind::CheckBox};
        }
    }
    for (const auto& b : kSpinBoxes) {
        if (name == b.component || namesCaption(name, b.caption)) {
            return ControlName{b.component, ControlKind::SpinBox};
        }
    }
    if (name == "FloatSpinEdit1") return ControlName{"FloatSpinEdit1", ControlKind::DecimalSpinBox};
    for (const auto& [component, member] : kTrackBars) {
        if (name == component) return ControlName{component, ControlKind::TrackBar};
    }
    return std::nullopt;
}

// Lists buttons, spin boxes, the decimal spin box, check boxes, then track bars. This order
// differs from findControl's search order.
std::vector<ControlInfo> allControls() {
    std::vector<ControlInfo> all;
    for (const auto& b : kButtons) all.push_back({b.component, b.caption, ControlKind::Button});
    for (const auto& b : kSpinBoxes) {
        all.push_back({b.component, b.caption, ControlKind::SpinBox});
    }
    all.push_back({"FloatSpinEdit1", "", ControlKind::DecimalSpinBox});
    for (const auto& c : kCheckBoxes) {
        all.push_back({c.component, c.caption, ControlKind::CheckBox});
    }
    for (const auto& [component, member] : kTrackBars) {
        all.push_back({component, "", ControlKind::TrackBar});
    }
    return all;
}

void clickButton(TForm1& form, const std::string& component) {
    for (const auto& b : kButtons) {
        // Returning the void call ends the search at the first matching row.
        if (component == b.component) return (form.*b.handler)();
    }
    // Reached only when the component is not in the button table, for example a spin box name.
    throw std::logic_error("not a button: " + component);
}

SpinEdit& spinBox(TForm1& form, const std::string& component) {
    for (const auto& b : kSpinBoxes) {
        // A reference to the member of this form, so changes made through it act on the form
        // itself.
        if (component == b.component) return form.*b.box;
    }
    throw std::logic_error("not a spin box: " + component);
}

CheckBox& checkBox(TForm1& form, const std::string& component) {
    for (const auto& c : kCheckBoxes) {
        if (component == c.component) return form.*c.box;
    }
    throw std::logic_error("not a check box: " + component);
}

TrackBar& trackBar(TForm1& form, const std::string& component) {
    for (const auto& [name, member] : kTrackBars) {
        if (component == name) return form.*member;
    }
    throw std::logic_error("not a track bar: " + component);
}

}  // namespace gasort
