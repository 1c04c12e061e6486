#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/mt19937.h"

namespace gasort {

// The one pseudo-random generator of the program. Every operation draws from it in a fixed
// order, so the same clicks always give the same populations. It is never reseeded.
class Generator {
public:
    explicit Generator(std::uint32_t seed = 0) : engine_(seed) {}

    // Both draws are inline: runs make hundreds of thousands of them.

    // 0 .. n-1 from one output: the upper half of the 64-bit product output * n.
    // A negative bound is raised by one first; a bound of 0 gives 0.
    std::int32_t Random(std::int32_t n) { return drawFrom(next(), n); }

    // 0 .. n-1 from two outputs (low word first), for bounds beyond 32 bits.
    std::int64_t Random(std::int64_t n) {
        const std::int64_t value = longValue();
        if (n <= 0) return 0;
        return value % n;
    }

    // The draw with a 64-bit bound before its reduction: (hi and $7FFFFFFF) * 2^32 + lo from
    // two outputs, for a caller that reduces it modulo a bound of its own more cheaply.
    std::int64_t longValue() {
        ++longDraws_;
        const std::uint64_t lo = next();
        const std::uint64_t hi = next();
        return static_cast<std::int64_t>(((hi & 0x7FFFFFFFu) << 32) | lo);
    }

    // The raw outputs for `count` draws at once, for kernels that make many draws of one
    // bound in a row: the draw with bound n from output x is drawFrom(x, n).
    void takeOutputs(std::uint32_t* out, std::size_t count) { engine_.fill(out, count); }
    static std::int32_t drawFrom(std::uint32_t x, std::int32_t n) {
        if (n < 0) ++n;
        const std::int64_t product = static_cast<std::int64_t>(x) * n;
        // A logical shift of the 64-bit product, as the draw is defined for any bound.
        return static_cast<std::int32_t>(static_cast<std::uint64_t>(product) >> 32);
    }

    // How many 32-bit outputs have been consumed since construction.
    std::uint64_t outputs() const { return engine_.drawn(); }
    // How many draws with a 64-bit bound have been made.
    std::uint64_t longDraws() const { return longDraws_; }

private:
    std::uint32_t next() { return engine_(); }

    Mt19937 engine_;
    std::uint64_t longDraws_ = 0;
};

}  // namespace gasort
