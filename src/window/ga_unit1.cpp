#include "window/ga_unit1.h"

#include <string>

#include "window/population_view.h"

namespace gasort {

TForm1::TForm1(std::uint32_t seed) : random(seed) {
    SpinEdit4.OnChange = [this] { SpinEdit4Change(); };
    CheckBox3.OnChange = [this] { CheckBox3Change(); };
    TrackBar1.OnChange = [this] { TrackBar1Change(); };
    TrackBar2.OnChange = [this] { TrackBar2Change(); };
}

void TForm1::ZOBRAZ_VSE() {
    SMAZAT(*canvas_);
    if (store.ELITISM) ZOBRAZ(*canvas_, *store.A[kEliteSlot], 0);
    std::int32_t N = store.POCET;
    if (N > view::kColumns) N = view::kColumns;
    for (std::int32_t I = 1; I <= N; ++I) ZOBRAZ(*canvas_, *store.A[I], I);
    Label6.setCaption(std::to_string(store.POCET));
    SpinEdit4.setMaxValue(store.POCET);
    SpinEdit5.setMaxValue(store.POCET);
}

}  // namespace gasort
