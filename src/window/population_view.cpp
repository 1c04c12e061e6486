/*
 * Keeps copies of the shown records and paints from them: capture fills the columns from the
 * store, captureRecord refreshes one column between captures, sameAsCaptureOf checks that refresh
 * against a full capture, and render clears the canvas and draws each kept column.
 */
#include "window/population_view.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <string>

namespace gasort {

void SMAZAT(Canvas& canvas) {
    canvas.setBrushColor(view::kBackground);
    canvas.fillRect(0, 0, canvas.width(), canvas.height());
}

// Column KAM 3 starts at x = 25·3 + 9 = 84 and gene row 2 at y = 16·2 + 7 = 39; each gene is drawn
// with a blank on both sides.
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
    // Only the shown number is capped: a penalty of 150 is drawn as 99.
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
    // The count of columns written, taken from the pointer distance: elitism on with POCET 30
    // gives 1 + 24 = 25, the whole array.
    count_ = static_cast<std::size_t>(column - columns_.data());
    ++redraws_;
}

void PopulationView::captureRecord(const Store& store, std::int32_t slot) {
    // The elite slot leads the columns while elitism is on; place I follows at I - 1 or I.
    const std::int32_t shown = std::min(store.POCET, std::int32_t{view::kColumns});
    if (slot == kEliteSlot) {
        if (store.ELITISM) columns_[0].CO = *store.A[kEliteSlot];
    } else if (slot >= 1 && slot <= shown) {
        // With elitism, slot 5 lands in column 5; without it, in column 4. A slot past the 24
        // shown copies nothing but still counts as a redraw.
        columns_[static_cast<std::size_t>(store.ELITISM ? slot : slot - 1)].CO = *store.A[slot];
    }
    ++redraws_;
    assert(sameAsCaptureOf(store));
}

bool PopulationView::sameAsCaptureOf(const Store& store) const {
    PopulationView full;
    full.capture(store);
    if (full.count_ != count_) return false;
    for (std::size_t i = 0; i < count_; ++i) {
        const Column& kept = columns_[i];
        const Column& fresh = full.columns_[i];
        if (kept.KAM != fresh.KAM || std::memcmp(&kept.CO, &fresh.CO, sizeof(T_SET)) != 0) {
            return false;
        }
    }
    return true;
}

void PopulationView::render(Canvas& canvas) const {
    SMAZAT(canvas);
    for (const Column& column : columns()) ZOBRAZ(canvas, column.CO, column.KAM);
}

}  // namespace gasort
