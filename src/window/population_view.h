#pragma once

#include <cstdint>

#include "population/individual.h"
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

}  // namespace gasort
