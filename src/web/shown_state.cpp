/*
 * Builds the text the page reads to mirror the form: one line per control-table row, in table
 * order, so line n belongs to control n.
 */
#include "shown_state.h"

#include "window/control_table.h"

namespace gasort::web {

std::string shownState(const TForm1& form) {
    std::string text;
    for (const Control& c : controlTable()) {
        // Only the first matching type counts; a spin box at 5 within 0 to 10 gives 5, 0, 10
        // tab-separated.
        if (const auto* box = c.modelIn<SpinEdit>(form)) {
            text += std::to_string(box->Value()) + '\t' + std::to_string(box->MinValue()) + '\t' +
                    std::to_string(box->MaxValue());
        } else if (const auto* box = c.modelIn<FloatSpinEdit>(form)) {
            text += box->text(form.decimalSeparator());
        } else if (const auto* box = c.modelIn<CheckBox>(form)) {
            text += box->Checked() ? '1' : '0';
        } else if (const auto* bar = c.modelIn<TrackBar>(form)) {
            text += std::to_string(bar->Position());
        } else if (const auto* label = c.modelIn<Label>(form)) {
            text += label->Caption();
        }
        text += '\n';
    }
    return text;
}

}  // namespace gasort::web
