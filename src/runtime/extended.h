#pragma once

#include <compare>
#include <cstdint>

#include "runtime/uint128.h"

namespace gasort {

// A binary floating-point number with a 64-bit significand. Every operation rounds its exact
// result to nearest, ties to even, as the x87 unit does at extended precision; it is computed
// in integers, so every processor gives the same bits. Intermediate results of the statistics
// and of the force's rounding are held in it and only rounded to double when stored.
//
// Like the x87 unit with its exceptions masked, an invalid operation gives NaN, a division by
// zero and an overflow to double give infinity; the callers decide what is an error. The
// exponent is not bounded: no value of this program comes near the x87 exponent range.
class Extended {
public:
    constexpr Extended() = default;  // +0
    explicit Extended(double value);
    explicit Extended(std::int64_t value);
    explicit Extended(std::uint64_t value);
    explicit Extended(int value) : Extended(static_cast<std::int64_t>(value)) {}

    // Rounded to nearest, ties to even; beyond the largest double, infinite.
    explicit operator double() const;

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    friend Extended operator-(Extended a);
    friend std::partial_ordering operator<=>(Extended a, Extended b);
    friend bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }

    friend Extended sqrt(Extended a);
    // The nearest whole number, halves away from zero.
    friend Extended round(Extended a);

    bool isNaN() const { return kind_ == Kind::NaN; }

private:
    enum class Kind : std::uint8_t { Zero, Finite, Infinite, NaN };

    static Extended special(Kind kind, bool negative);
    // The exact value mantissa x 2^(exponent - 127) with `sticky` standing for nonzero bits
    // below the mantissa, rounded to 64 bits.
    static Extended rounded(bool negative, std::int64_t exponent, UInt128 mantissa, bool sticky);

    Kind kind_ = Kind::Zero;
    bool negative_ = false;
    std::int64_t exponent_ = 0;      // a finite value is significand_ x 2^(exponent_ - 63)
    std::uint64_t significand_ = 0;  // with its top bit set when finite
};

}  // namespace gasort
