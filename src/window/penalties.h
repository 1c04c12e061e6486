#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "population/store.h"

namespace gasort {

// The penalties of A[1]..A[POCET] in slot order, as one cycle's statistics see them.
class Penalties {
public:
    explicit Penalties(const Store& store) : count_(static_cast<std::size_t>(store.POCET)) {
        for (std::size_t I = 0; I < count_; ++I) values_[I] = store.A[I + 1]->E;
    }
    std::span<const std::int32_t> all() const { return {values_.data(), count_}; }

private:
    std::array<std::int32_t, kStoreSize> values_;
    std::size_t count_;
};

}  // namespace gasort
