#include "window/control_table.h"

#include <array>
#include <cassert>

namespace gasort {

namespace {

using K = ControlKind;
using F = TForm1;

// Adding a control: a row here and its widget, of the same name, in resources/ga_unit1.ui.
constexpr std::array kControls{
    Control{"Button1", "New", K::Button, {}, &F::Button1Click},
    Control{"Button2", "do_T", K::Button, {}, &F::Button2Click},
    Control{"Button3", "Sort_it", K::Button, {}, &F::Button3Click},
    Control{"Button4", "Crossover", K::Button, {}, &F::Button4Click},
    Control{"Button5", "Mutate1", K::Button, {}, &F::Button5Click},
    Control{"Button6", "Mutate2", K::Button, {}, &F::Button6Click},
    Control{"Button7", "Best10", K::Button, {}, &F::Button7Click},
    Control{"Button8", "do_Roulette", K::Button, {}, &F::Button8Click},
    Control{"Button9", "A vs. B  tour. elimination", K::Button, {}, &F::Button9Click},
    Control{"Button10", "Tournament4 + Crossover", K::Button, {}, &F::Button10Click},
    Control{"Button11", "Random ...", K::Button, {}, &F::Button11Click},
    Control{"Button12", "Tournament 2 & M", K::Button, {}, &F::Button12Click},
    Control{"Button13", "A & B  crossover", K::Button, {}, &F::Button13Click},
    Control{"Button14", "Mix_it", K::Button, {}, &F::Button14Click},
    Control{"Button15", "A & B 2x cross.", K::Button, {}, &F::Button15Click},
    Control{"BitBtn1", "", K::Button, {}, &F::BitBtn1Click},  // the record file
    Control{"SpinEdit1", "", K::SpinBox, &F::SpinEdit1, nullptr},
    Control{"SpinEdit2", "", K::SpinBox, &F::SpinEdit2, nullptr},
    Control{"SpinEdit3", "", K::SpinBox, &F::SpinEdit3, nullptr},
    Control{"SpinEdit4", "", K::SpinBox, &F::SpinEdit4, &F::SpinEdit4Change},
    Control{"SpinEdit5", "", K::SpinBox, &F::SpinEdit5, nullptr},
    Control{"SpinEdit6", "", K::SpinBox, &F::SpinEdit6, nullptr},
    Control{"SpinEdit7", "", K::SpinBox, &F::SpinEdit7, nullptr},
    Control{"SpinEdit8", "", K::SpinBox, &F::SpinEdit8, nullptr},
    Control{"FloatSpinEdit1", "", K::DecimalSpinBox, &F::FloatSpinEdit1, nullptr},
    Control{"CheckBox1", "Mut.,", K::CheckBox, &F::CheckBox1, nullptr},
    Control{"CheckBox2", "Erase old generation", K::CheckBox, &F::CheckBox2, nullptr},
    Control{"CheckBox3", "Elitismus", K::CheckBox, &F::CheckBox3, &F::CheckBox3Change},
    Control{"TrackBar1", "", K::TrackBar, &F::TrackBar1, &F::TrackBar1Change},
    Control{"TrackBar2", "", K::TrackBar, &F::TrackBar2, &F::TrackBar2Change},
    Control{"Label1", "priority", K::Text, {}, nullptr},
    Control{"Label2", "repeat                x", K::Text, {}, nullptr},
    Control{"Label3", "No:", K::Text, {}, nullptr},
    Control{"Label4", "No B:", K::Text, {}, nullptr},
    Control{"Label5", "repeat:", K::Text, {}, nullptr},
    Control{"Label6", "0", K::Label, &F::Label6, nullptr},
    Control{"Label7", "Label7", K::Label, &F::Label7, nullptr},
    Control{"Shape1", "", K::Shape, {}, nullptr},
    Control{"Shape2", "", K::Shape, {}, nullptr},
    Control{"Image1", "", K::Image, {}, nullptr},
};

constexpr std::array kNamingLabels{
    NamingLabel{"SpinEdit2", "Label5"},
    NamingLabel{"SpinEdit4", "Label3"},
    NamingLabel{"SpinEdit5", "Label4"},
};

}  // namespace

std::span<const Control> controlTable() { return kControls; }

std::span<const NamingLabel> namingLabels() { return kNamingLabels; }

std::string_view shownCaption(const Control& control) {
    if (!control.caption.empty()) return control.caption;
    for (const NamingLabel& n : kNamingLabels) {
        if (n.spinBox == control.component) {
            const Control* label = findComponent(n.label);
            assert(label != nullptr && label->kind == ControlKind::Text);
            return label->caption;
        }
    }
    return {};
}

const Control* findComponent(std::string_view component) {
    for (const Control& c : kControls) {
        if (c.component == component) return &c;
    }
    return nullptr;
}

bool isActionable(ControlKind kind) {
    switch (kind) {
        case ControlKind::Button:
        case ControlKind::SpinBox:
        case ControlKind::DecimalSpinBox:
        case ControlKind::CheckBox:
        case ControlKind::TrackBar: return true;
        default: return false;
    }
}

}  // namespace gasort
