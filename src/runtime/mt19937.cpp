#include "runtime/mt19937.h"

namespace gasort {

Mt19937::Mt19937(std::uint32_t seed) {
    state_[0] = seed;
    for (std::uint32_t i = 1; i < mt19937::kWords; ++i) {
        state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
    }
}

void Mt19937::renew() {
    mt19937::renew<lanes::Words>(state_, tempered_);
    next_ = 0;
    ++renewals_;
}

}  // namespace gasort
