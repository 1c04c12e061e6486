/*
 * Renders the form's state as line-oriented text ending in "END". It holds the store's counts and
 * flags, the shown control state, one "A<i>" line per population slot, and one "VIEW" line per
 * column of the last redraw.
 */
#include "script/dump.h"

#include <cstdio>
#include <sstream>

#include "session/shown_state.h"
#include "window/population_view.h"

namespace gasort {

namespace {

std::string hex6(std::int32_t colour) {
    char text[16];
    // Keeps only the low 24 bits and pads to six hex digits; 0x12ABCDEF prints as "ABCDEF".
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
    // The decimal spin box as typed in a script: always with ".".
    out << shownState(form, '.');
    // Slots run from 0 through POCET inclusive, clamped below kStoreSize so that a large POCET
    // stays inside the store.
    for (int i = 0; i <= store.POCET && i < kStoreSize; ++i) {
        const T_SET& r = *store.A[i];
        out << "A" << i;
        for (int g = 0; g < 11; ++g) out << " " << r.D[g];
        out << " " << r.E << " " << hex6(r.C) << "\n";
    }
    // Written when the view has never been redrawn; the column loop below still runs either way.
    if (form.view.redraws() == 0) out << "VIEW EMPTY\n";
    for (const auto& column : form.view.columns()) {
        out << "VIEW " << column.KAM;
        for (int g = 0; g < kGenes; ++g) out << " " << column.CO.D[g];
        // The penalty is printed clamped to view::kShownPenaltyCap, as the view shows it.
        out << " " << std::min(column.CO.E, view::kShownPenaltyCap) << " " << hex6(column.CO.C)
            << "\n";
    }
    out << "END\n";
    return out.str();
}

}  // namespace gasort
