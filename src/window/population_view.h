#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "population/individual.h"
#include "population/store.h"
#include "window/canvas.h"

namespace gasort {

// Geometry and colours of the strip: column KAM (0 = elite slot, 1..24) starts at
// x = 25 KAM + 9, gene row I at y = 16 I + 7, the penalty row at y = 171.
namespace view {
constexpr int kColumns = 24;
constexpr int kColumnWidth = 25;
constexpr int kLeft = 9;
constexpr int kRowHeight = 16;
constexpr int kTop = 7;
constexpr int kPenaltyTop = 171;
constexpr std::int32_t kShownPenaltyCap = 99;
constexpr std::int32_t kBackground = 0x333333;
constexpr std::int32_t kTextBackground = 0x000000;
constexpr std::int32_t kPenaltyLighten = 0x7777;
}  // namespace view

// "Clear": the whole picture to the background colour.
void SMAZAT(Canvas& canvas);

// "Show": draws one individual in column KAM over what the picture holds there.
void ZOBRAZ(Canvas& canvas, T_SET CO, std::int32_t KAM);

// The picture as the last redraw defined it. A redraw keeps copies of the records it shows
// (the elite slot while elitism is on, and the first 24 individuals); the picture is drawn
// from them when someone looks, so a run that redraws thousands of times between two looks
// draws only once, and later changes of the store do not leak into the picture.
class PopulationView {
public:
    struct Column {
        std::int32_t KAM;
        T_SET CO;
    };

    // What ZOBRAZ_VSE sees of the store.
    void capture(const Store& store);
    // The same redraw when the store changed only inside the record in slot `slot` since the
    // previous capture (no pointer, count or elitism changed): only that record is copied
    // again, if it is shown. A mutation phase redraws after each of its many mutations.
    void captureRecord(const Store& store, std::int32_t slot);
    // True when the kept columns are what a capture of the store would keep now.
    bool sameAsCaptureOf(const Store& store) const;
    // The kept picture: SMAZAT, then ZOBRAZ for every kept column in order.
    void render(Canvas& canvas) const;

    std::span<const Column> columns() const { return {columns_.data(), count_}; }
    // How many redraws there have been; 0 means the picture does not exist yet.
    std::uint64_t redraws() const { return redraws_; }

private:
    std::array<Column, view::kColumns + 1> columns_{};
    std::size_t count_ = 0;
    std::uint64_t redraws_ = 0;
};

}  // namespace gasort
