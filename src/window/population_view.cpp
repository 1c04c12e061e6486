#include "window/population_view.h"

#include <cstring>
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
    // Runs redraw thousands of times: plain copies of the records, nothing else.
    count_ = 0;
    const auto keep = [this](std::int32_t KAM, const T_SET* CO) {
        Column& column = columns_[count_++];
        column.KAM = KAM;
        std::memcpy(&column.CO, CO, sizeof(T_SET));
    };
    if (store.ELITISM) keep(0, store.A[kEliteSlot]);
    std::int32_t N = store.POCET;
    if (N > view::kColumns) N = view::kColumns;
    for (std::int32_t I = 1; I <= N; ++I) keep(I, store.A[I]);
    ++redraws_;
}

void PopulationView::render(Canvas& canvas) const {
    SMAZAT(canvas);
    for (const Column& column : columns()) ZOBRAZ(canvas, column.CO, column.KAM);
}

}  // namespace gasort
