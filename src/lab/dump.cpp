/*
 * Renders a form's state as text lines ending with END, in a fixed order. It gives the store's
 * count and flag, the record flag, and the generator's output count. Then come each spin box with
 * its bounds, the decimal spin box, check boxes, track bars and two labels. Last are the
 * population slots and the columns of the view's last redraw.
 */
#include "lab/dump.h"

#include <cstdio>
#include <sstream>

#include "window/ga_unit1.h"

namespace gasort {

namespace {

std::string hex6(std::int32_t colour) {
    char text[16];
    // Keeps only the low 24 bits and prints them as six upper-case hex digits, so 0x00FF8000 gives
    // "FF8000". The cast to unsigned keeps a negative value's bits.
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
    const SpinEdit* spins[] = {&form.SpinEdit1, &form.SpinEdit2, &form.SpinEdit3, &form.SpinEdit4,
                               &form.SpinEdit5, &form.SpinEdit6, &form.SpinEdit7, &form.SpinEdit8};
    for (int i = 0; i < 8; ++i) {
        out << "SpinEdit" << i + 1 << " " << spins[i]->Value() << " " << spins[i]->MinValue() << " "
            << spins[i]->MaxValue() << "\n";
    }
    // Always written with '.', whatever the record file's separator, so dumps compare across
    // locales.
    out << "FloatSpinEdit1 " << form.FloatSpinEdit1.text('.') << "\n";
    const CheckBox* boxes[] = {&form.CheckBox1, &form.CheckBox2, &form.CheckBox3};
    for (int i = 0; i < 3; ++i) out << "CheckBox" << i + 1 << " " << boxes[i]->Checked() << "\n";
    out << "TrackBar1 " << form.TrackBar1.Position() << "\n";
    out << "TrackBar2 " << form.TrackBar2.Position() << "\n";
    out << "Label6 " << form.Label6.Caption() << "\n";
    out << "Label7 " << form.Label7.Caption() << "\n";
    // Slots 0, the elite slot, through POCET, but never at kStoreSize or beyond, even if POCET is
    // larger.
    for (int i = 0; i <= store.POCET && i < kStoreSize; ++i) {
        const T_SET& r = *store.A[i];
        out << "A" << i;
        for (int g = 0; g < 11; ++g) out << " " << r.D[g];
        out << " " << r.E << " " << hex6(r.C) << "\n";
    }
    // Printed only when the view never redrew; the column loop below still runs over whatever
    // columns() holds.
    if (form.view.redraws() == 0) out << "VIEW EMPTY\n";
    for (const auto& column : form.view.columns()) {
        out << "VIEW " << column.KAM;
        for (int g = 0; g < kGenes; ++g) out << " " << column.CO.D[g];
        // The penalty is capped at view::kShownPenaltyCap, as the strip shows it, while slot lines
        // above print E uncapped.
        out << " " << std::min(column.CO.E, view::kShownPenaltyCap) << " " << hex6(column.CO.C)
            << "\n";
    }
    out << "END\n";
    return out.str();
}

}  // namespace gasort
