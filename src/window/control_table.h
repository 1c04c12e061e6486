#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "window/ga_unit1.h"

namespace gasort {

// What a control is, which decides how the window binds it and what a script can do to it.
enum class ControlKind {
    Button,          // clicked
    SpinBox,         // integer: typed or stepped
    DecimalSpinBox,  // two decimals: typed or stepped
    CheckBox,        // ticked or unticked
    TrackBar,        // moved
    Label,           // text the program writes
    Text,            // fixed text
    Shape,           // a line that only decorates
    Image,           // the population view
};

// The model behind a control, as a member of the form; none for buttons, fixed text, shapes
// and the image.
using ControlModel = std::variant<std::monostate, SpinEdit TForm1::*, FloatSpinEdit TForm1::*,
                                  CheckBox TForm1::*, TrackBar TForm1::*, Label TForm1::*>;

using FormHandler = void (TForm1::*)();

// One component of the window and every fact about it that a front-end, the lab or the help
// needs: this row is the only place a control's facts are written.
struct Control {
    std::string_view component;
    // The text as the window shows it ("A & B  crossover" where the layout writes a doubled
    // "&"); empty for a control that shows none.
    std::string_view caption;
    ControlKind kind;
    ControlModel model = {};
    // What a click calls, or what a change of the model calls; null for none.
    FormHandler handler = nullptr;
    // What a screen reader calls the control where neither its caption nor a label beside it
    // names it (see accessibleName()).
    std::string_view name = {};
    // What the control does, in a sentence for the help, the README and `gasort-lab controls`.
    std::string_view purpose = {};
    // The upper bound of the spin box follows the population count (the selected pair).
    bool followsPopulation = false;

    // The model of this control in `form`, or null when the control holds none of that type.
    template <typename Model>
    Model* modelIn(TForm1& form) const {
        const auto* member = std::get_if<Model TForm1::*>(&model);
        return member != nullptr ? &(form.**member) : nullptr;
    }
    template <typename Model>
    const Model* modelIn(const TForm1& form) const {
        const auto* member = std::get_if<Model TForm1::*>(&model);
        return member != nullptr ? &(form.**member) : nullptr;
    }
};

// Every component of the window's layout, each once: the one list that the window's bindings,
// the lab's names and dump, and the tests go through. The dump prints the models in this order.
std::span<const Control> controlTable();

// The row of a component name, or null.
const Control* findComponent(std::string_view component);

// A spin box shows no caption of its own; where a label beside it names it ("No:" beside
// SpinEdit4), a user and a script call the box by that label's caption.
struct NamingLabel {
    std::string_view spinBox;  // "SpinEdit4"
    std::string_view label;    // "Label3", whose caption in the table names the box
};
std::span<const NamingLabel> namingLabels();

// The caption a user calls a control by: its own, else that of the label naming it; empty for
// a control that neither shows nor has one.
std::string_view shownCaption(const Control& control);

// What a screen reader and the help call a control: its `name`, else its shown caption.
std::string_view accessibleName(const Control& control);

// True for the kinds a user acts on (and a script can name).
bool isActionable(ControlKind kind);

// The floppy button: a click asks for the record file's name while no record is open, and a
// script answers that question along with the click.
bool isRecordButton(const Control& control);

// The row of a control in the table.
std::size_t rowOf(const Control& control);

}  // namespace gasort
