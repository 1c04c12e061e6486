#pragma once

#include <cstdint>

namespace gasort {

// A user's step of a spin box by N as clicks on one of its arrows: up for N > 0, down for
// N < 0, |N| of them. The count has no sign, so that the most negative N has one too.
struct ArrowClicks {
    int direction;
    std::uint64_t count;
};

inline ArrowClicks arrowClicks(std::int64_t steps) {
    return {steps > 0 ? 1 : -1, steps > 0 ? static_cast<std::uint64_t>(steps)
                                          : std::uint64_t{0} - static_cast<std::uint64_t>(steps)};
}

}  // namespace gasort
