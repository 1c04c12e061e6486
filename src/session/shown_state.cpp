/*
 * Builds one line per control-table row whose model is a spin box, decimal spin box, check box,
 * track bar or label, in table order. Rows with any other model are skipped. Each line is the
 * component name, a blank, and the state, for example "SpinEdit4 11 1 11\n".
 */
#include "session/shown_state.h"

#include "window/control_table.h"

namespace gasort {

std::string shownState(const TForm1& form, char decimalSeparator) {
    std::string text;
    for (const Control& c : controlTable()) {
        std::string shown;
        // SpinEdit is tried first; each row takes only the first of these model kinds that
        // matches.
        if (const auto* box = c.modelIn<SpinEdit>(form)) {
            shown = std::to_string(box->Value()) + ' ' + std::to_string(box->MinValue()) + ' ' +
                    std::to_string(box->MaxValue());
        } else if (const auto* box = c.modelIn<FloatSpinEdit>(form)) {
            shown = box->text(decimalSeparator);
        } else if (const auto* box = c.modelIn<CheckBox>(form)) {
            shown = box->Checked() ? "1" : "0";
        } else if (const auto* bar = c.modelIn<TrackBar>(form)) {
            shown = std::to_string(bar->Position());
        } else if (const auto* label = c.modelIn<Label>(form)) {
            // A caption is written as it stands, blanks included.
            shown = label->Caption();
        } else {
            continue;
        }
        text.append(c.component).append(1, ' ').append(shown).append(1, '\n');
    }
    return text;
}

}  // namespace gasort
