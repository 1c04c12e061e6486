#include "window/population_view.h"

#include <string>

namespace gasort {

void SMAZAT(Canvas& canvas) {
    canvas.setBrushColor(view::kBackground);
    canvas.fillRect(0, 0, canvas.width(), canvas.height());
}

void ZOBRAZ(Canvas& canvas, T_SET CO, std::int32_t KAM) {
    const int x = view::kColumnWidth * KAM + view::kLeft;
    canvas.setBrushColor(view::kTextBackground);
    canvas.setFontColor(CO.C);
    for (int I = 0; I < kGenes; ++I) {
        canvas.textOut(x, view::kRowHeight * I + view::kTop, " " + std::to_string(CO.D[I]) + " ");
    }
    canvas.setFontColor(CO.C | view::kPenaltyLighten);
    std::int32_t E = CO.E;
    if (E > view::kShownPenaltyCap) E = view::kShownPenaltyCap;
    canvas.textOut(x, view::kPenaltyTop, std::to_string(E));
}

}  // namespace gasort
