#pragma once

#include <cstdint>
#include <random>

namespace gasort {

// The one pseudo-random generator of the program. Every operation draws from it in a fixed
// order, so the same clicks always give the same populations. It is never reseeded.
class Generator {
public:
    explicit Generator(std::uint32_t seed = 0) : engine_(seed) {}

    // 0 .. n-1 from one output: the upper half of the 64-bit product output * n.
    // A negative bound is raised by one first; a bound of 0 gives 0.
    std::int32_t Random(std::int32_t n);

    // 0 .. n-1 from two outputs (low word first), for bounds beyond 32 bits.
    std::int64_t Random(std::int64_t n);

    // How many 32-bit outputs have been consumed since construction.
    std::uint64_t outputs() const { return outputs_; }
    // How many draws with a 64-bit bound have been made.
    std::uint64_t longDraws() const { return longDraws_; }

private:
    std::uint32_t next() {
        ++outputs_;
        return static_cast<std::uint32_t>(engine_());
    }

    std::mt19937 engine_;
    std::uint64_t outputs_ = 0;
    std::uint64_t longDraws_ = 0;
};

}  // namespace gasort
