#pragma once

#include <cstdint>

namespace gasort {

// Colour codes in the layout 0x00BBGGRR; each marks how an individual was made.
namespace colour {
constexpr std::int32_t kCreated = 0xD70000;   // made by "New"
constexpr std::int32_t kChild = 0x7C007C;     // child of a crossover
constexpr std::int32_t kMutated1 = 0x3F3F7C;  // changed by "Mutate1"
constexpr std::int32_t kMutated2 = 0x7C3F3F;  // changed by "Mutate2"
constexpr std::int32_t kElite = 0x008000;     // the copy in the elite slot
}  // namespace colour

// Each use as a crossover parent raises the green byte: G := G or ((G + $55) mod 256).
constexpr std::int32_t parentMarked(std::int32_t c) { return c | ((c + 0x5500) & 0xFFFF); }

}  // namespace gasort
