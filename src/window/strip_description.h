#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "window/population_view.h"

namespace gasort {

// What the strip's colours mean, for a reader who cannot see them (a screen reader, the help's
// legend): the colour each way of making an individual gives it, and what it says.
struct ColourMeaning {
    std::int32_t colour;    // 0x00BBGGRR, as drawn
    std::string_view made;  // "a crossover child"
};
std::span<const ColourMeaning> colourMeanings();

// How the individual of colour `colour` was last made, or null for a colour no operation
// gives. A use as a crossover parent changes only the green byte, so red and blue tell.
const ColourMeaning* howMade(std::int32_t colour);

// True when the colour carries the mark of a use as a crossover parent.
bool usedAsParent(std::int32_t colour);

// One sentence per shown column, in the strip's order: which slot, its genes from top to
// bottom, its penalty and how it was made. Empty before the first redraw.
std::string describeStrip(const PopulationView& view);

// The colour as CSS writes it ("#rrggbb").
std::string cssColour(std::int32_t colour);

}  // namespace gasort
