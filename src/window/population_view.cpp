#include "window/population_view.h"

#include <algorithm>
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
        std::string gene = " ";
        gene += std::to_string(CO.D[I]);
        gene += ' ';
        canvas.textOut(x, view::kRowHeight * I + view::kTop, gene);
    }
    canvas.setFontColor(CO.C | view::kPenaltyLighten);
    std::int32_t E = CO.E;
    if (E > view::kShownPenaltyCap) E = view::kShownPenaltyCap;
    canvas.textOut(x, view::kPenaltyTop, std::to_string(E));
}

void PopulationView::capture(const Store& store) {
    // Runs redraw thousands of times: plain copies of the records, with the count kept in a
    // register so that no copy waits for the one before it.
    Column* column = columns_.data();
    if (store.ELITISM) {
        column->KAM = 0;
        column->CO = *store.A[kEliteSlot];
        ++column;
    }
    const std::int32_t N = std::min(store.POCET, std::int32_t{view::kColumns});
    for (std::int32_t I = 1; I <= N; ++I, ++column) {
        column->KAM = I;
        column->CO = *store.A[I];
    }
    count_ = static_cast<std::size_t>(column - columns_.data());
    ++redraws_;
}

void PopulationView::render(Canvas& canvas) const {
    SMAZAT(canvas);
    for (const Column& column : columns()) ZOBRAZ(canvas, column.CO, column.KAM);
}

}  // namespace gasort
