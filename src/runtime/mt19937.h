#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/mt19937_renewal.h"

namespace gasort {

// The 32-bit Mersenne Twister MT19937 with its standard initialisation: for every seed the same
// outputs as std::mt19937. The state is renewed several words at a time and tempered in the same
// pass (see mt19937_renewal.h), so that drawing an output is a single load.
class Mt19937 {
public:
    explicit Mt19937(std::uint32_t seed = 5489u);

    std::uint32_t operator()() {
        if (next_ == mt19937::kWords) renew();
        return tempered_[next_++];
    }

    // The next `count` outputs, in order, into `out`.
    void fill(std::uint32_t* out, std::size_t count);

    // How many outputs have been drawn since construction.
    std::uint64_t drawn() const { return renewals_ * mt19937::kWords + next_ - mt19937::kWords; }

private:
    void renew();

    alignas(64) std::uint32_t state_[mt19937::kWords];
    alignas(64) std::uint32_t tempered_[mt19937::kWords] = {};
    std::uint32_t next_ = mt19937::kWords;  // the next output in tempered_
    std::uint64_t renewals_ = 0;
};

}  // namespace gasort
