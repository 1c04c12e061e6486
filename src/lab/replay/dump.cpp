/*
 * Writes a form's state as plain text lines. These are the store counters and flags, one line per
 * control model, one line per stored individual, the view's columns, and then END.
 */
#include "lab/replay/dump.h"

#include <cstdio>
#include <sstream>

#include "window/control_table.h"

namespace gasort {

namespace {

// Keeps only the low 24 bits and prints them as six hex digits; for example, a colour of -1 prints
// as FFFFFF.
std::string hex6(std::int32_t colour) {
    char text[16];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour) & 0xFFFFFFu);
    return text;
}

}  // namespace

std::string dumpState(const TForm1& form) {
    std::ostringstream out;
    const Store& store = form.store;
    out << "POCET " << store.POCET << "\n";
    out << "ELITISM " << (store.ELITISM ? 1 : 0) << "\n";
    out << "DO_CSV " << (form.record.DO_CSV ? 1 : 0) << "\n";
    out << "OUTPUTS " << form.random.outputs() << "\n";
    // The else-if chain prints at most one line per control, for the first model type it has. A
    // control with none of these models prints nothing.
    for (const Control& c : controlTable()) {
        if (const auto* box = c.modelIn<SpinEdit>(form)) {
            out << c.component << " " << box->Value() << " " << box->MinValue() << " "
                << box->MaxValue() << "\n";
        } else if (const auto* box = c.modelIn<FloatSpinEdit>(form)) {
            out << c.component << " " << box->text('.') << "\n";
        } else if (const auto* box = c.modelIn<CheckBox>(form)) {
            out << c.component << " " << box->Checked() << "\n";
        } else if (const auto* bar = c.modelIn<TrackBar>(form)) {
            out << c.component << " " << bar->Position() << "\n";
        } else if (const auto* label = c.modelIn<Label>(form)) {
            out << c.component << " " << label->Caption() << "\n";
        }
    }
    // Covers slots 0 to POCET inclusive, but never goes past the store's size.
    for (int i = 0; i <= store.POCET && i < kStoreSize; ++i) {
        const T_SET& r = *store.A[i];
        out << "A" << i;
        for (int g = 0; g < 11; ++g) out << " " << r.D[g];
        out << " " << r.E << " " << hex6(r.C) << "\n";
    }
    // VIEW EMPTY marks a view that has not been redrawn yet; the column lines follow either way.
    if (form.view.redraws() == 0) out << "VIEW EMPTY\n";
    for (const auto& column : form.view.columns()) {
        out << "VIEW " << column.KAM;
        for (int g = 0; g < kGenes; ++g) out << " " << column.CO.D[g];
        // Penalties above the cap all print as the cap, so a dump cannot tell them apart.
        out << " " << std::min(column.CO.E, view::kShownPenaltyCap) << " " << hex6(column.CO.C)
            << "\n";
    }
    out << "END\n";
    return out.str();
}

}  // namespace gasort
