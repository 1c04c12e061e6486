/*
 * Seeds the state and hands out tempered outputs from a buffer that is refilled, all 624 at once,
 * whenever it is used up.
 */
#include "runtime/mt19937.h"

#include <algorithm>

namespace gasort {

Mt19937::Mt19937(std::uint32_t seed) {
    state_[0] = seed;
    for (std::uint32_t i = 1; i < mt19937::kWords; ++i) {
        state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
    }
}

void Mt19937::fill(std::uint32_t* out, std::size_t count) {
    while (count > 0) {
        if (next_ == mt19937::kWords) renew();
        // Each pass copies at most what is left in the current buffer; a count of 0 draws nothing
        // and renews nothing.
        const std::size_t part = std::min<std::size_t>(count, mt19937::kWords - next_);
        std::copy(tempered_ + next_, tempered_ + next_ + part, out);
        next_ += static_cast<std::uint32_t>(part);
        out += part;
        count -= part;
    }
}

void Mt19937::renew() {
    mt19937::renew<lanes::Words>(state_, tempered_);
    next_ = 0;
    ++renewals_;
}

}  // namespace gasort
