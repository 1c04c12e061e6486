#include "runtime/extended.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace gasort {

namespace {

constexpr UInt128 kTop128 = UInt128{1} << 127;

int leadingZeros(UInt128 value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? std::countl_zero(high)
                     : 64 + std::countl_zero(static_cast<std::uint64_t>(value));
}

// Shifts right by `count` bits; the bits shifted out set `sticky`.
UInt128 shiftRightSticky(UInt128 value, std::int64_t count, bool& sticky) {
    if (count <= 0) return value;
    if (count >= 128) {
        sticky = sticky || value != 0;
        return 0;
    }
    sticky = sticky || (value & ((UInt128{1} << count) - 1)) != 0;
    return value >> count;
}

// The integer square root of a value from 2^126 to 2^128 - 1 and the remainder value - root^2:
// the double root, one step of Newton's method in integers (from within 2^12 of the root
// that leaves it within one), and a last correction.
std::uint64_t squareRoot(UInt128 value, UInt128& remainder) {
    constexpr std::uint64_t kLargest = ~std::uint64_t{0};
    const double estimate = std::sqrt(static_cast<double>(value));
    UInt128 root =
        estimate >= 18446744073709551615.0 ? kLargest : static_cast<std::uint64_t>(estimate);
    root = (root + value / root) / 2;
    if (root > kLargest) root = kLargest;
    while (root * root > value) --root;
    while (root < kLargest && (root + 1) * (root + 1) <= value) ++root;
    remainder = value - root * root;
    return static_cast<std::uint64_t>(root);
}

}  // namespace

Extended Extended::special(Kind kind, bool negative) {
    Extended result;
    result.kind_ = kind;
    result.negative_ = negative;
    return result;
}

Extended Extended::rounded(bool negative, std::int64_t exponent, UInt128 mantissa, bool sticky) {
    if (mantissa == 0) return special(Kind::Zero, negative);
    const int shift = leadingZeros(mantissa);
    mantissa <<= shift;
    exponent -= shift;
    auto kept = static_cast<std::uint64_t>(mantissa >> 64);
    const auto rest = static_cast<std::uint64_t>(mantissa);
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    if (rest > kHalf || (rest == kHalf && (sticky || (kept & 1) != 0))) {
        ++kept;
        if (kept == 0) {  // carried out of the top: the significand is 1.000...
            kept = kHalf;
            ++exponent;
        }
    }
    Extended result;
    result.kind_ = Kind::Finite;
    result.negative_ = negative;
    result.exponent_ = exponent;
    result.significand_ = kept;
    return result;
}

Extended::Extended(double value) {
    if (std::isnan(value)) {
        kind_ = Kind::NaN;
        return;
    }
    negative_ = std::signbit(value);
    if (std::isinf(value)) {
        kind_ = Kind::Infinite;
    } else if (value != 0) {
        std::uint64_t bits = 0;  // std::bit_cast is missing from some standard libraries
        std::memcpy(&bits, &value, sizeof bits);
        const auto field = static_cast<std::int64_t>((bits >> 52) & 0x7FF);
        std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        // A normal double is 1.fraction x 2^(field - 1023), a subnormal 0.fraction x 2^-1022.
        std::int64_t exponent = field - 1023;
        if (field != 0) {
            fraction |= std::uint64_t{1} << 52;
        } else {
            exponent = -1022;
        }
        const int shift = std::countl_zero(fraction);
        kind_ = Kind::Finite;
        significand_ = fraction << shift;
        exponent_ = exponent + 11 - shift;
    }
}

Extended::Extended(std::uint64_t value) {
    if (value != 0) {
        const int shift = std::countl_zero(value);
        kind_ = Kind::Finite;
        significand_ = value << shift;
        exponent_ = 63 - shift;
    }
}

Extended::Extended(std::int64_t value)
    : Extended(value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                         : static_cast<std::uint64_t>(value)) {
    negative_ = value < 0;
}

Extended::operator double() const {
    switch (kind_) {
        case Kind::NaN: return std::numeric_limits<double>::quiet_NaN();
        case Kind::Infinite:
            return negative_ ? -std::numeric_limits<double>::infinity()
                             : std::numeric_limits<double>::infinity();
        case Kind::Zero: return negative_ ? -0.0 : 0.0;
        case Kind::Finite: break;
    }
    // A double keeps 53 bits of a normal value, fewer of a subnormal one (below 2^-1022).
    std::int64_t exponent = exponent_;
    const std::int64_t dropped = exponent >= -1022 ? 11 : 11 + (-1022 - exponent);
    std::uint64_t kept = 0;
    bool up = false;
    if (dropped < 64) {
        kept = significand_ >> dropped;
        const std::uint64_t rest = significand_ & ((std::uint64_t{1} << dropped) - 1);
        const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
        up = rest > half || (rest == half && (kept & 1) != 0);
    } else if (dropped == 64) {
        up = significand_ > (std::uint64_t{1} << 63);
    }
    if (up) ++kept;
    if (dropped == 11 && kept == (std::uint64_t{1} << 53)) {
        kept >>= 1;
        ++exponent;
    }
    double magnitude = 0;
    if (exponent > 1023) {
        magnitude = std::numeric_limits<double>::infinity();
    } else {
        // kept fits the double exactly, and so does the power of two it is scaled by.
        magnitude =
            std::ldexp(static_cast<double>(kept), static_cast<int>(exponent - 63 + dropped));
    }
    return negative_ ? -magnitude : magnitude;
}

Extended operator-(Extended a) {
    if (!a.isNaN()) a.negative_ = !a.negative_;
    return a;
}

Extended operator+(Extended a, Extended b) {
    using Kind = Extended::Kind;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) return Extended::special(Kind::NaN, false);
    if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
        if (a.kind_ == Kind::Infinite && b.kind_ == Kind::Infinite && a.negative_ != b.negative_) {
            return Extended::special(Kind::NaN, false);
        }
        return a.kind_ == Kind::Infinite ? a : b;
    }
    if (a.kind_ == Kind::Zero && b.kind_ == Kind::Zero) {
        return Extended::special(Kind::Zero, a.negative_ && b.negative_);
    }
    if (a.kind_ == Kind::Zero) return b;
    if (b.kind_ == Kind::Zero) return a;
    // a gets the larger magnitude.
    if (b.exponent_ > a.exponent_ ||
        (b.exponent_ == a.exponent_ && b.significand_ > a.significand_)) {
        std::swap(a, b);
    }
    bool sticky = false;
    const UInt128 larger = UInt128{a.significand_} << 64;
    const UInt128 smaller =
        shiftRightSticky(UInt128{b.significand_} << 64, a.exponent_ - b.exponent_, sticky);
    // Both are mantissa x 2^(exponent - 127) with a's exponent.
    std::int64_t exponent = a.exponent_;
    if (a.negative_ == b.negative_) {
        UInt128 sum = larger + smaller;
        if (sum < larger) {  // carried out of 128 bits
            sticky = sticky || (sum & 1) != 0;
            sum = (sum >> 1) | kTop128;
            ++exponent;
        }
        return Extended::rounded(a.negative_, exponent, sum, sticky);
    }
    if (larger == smaller && !sticky) return Extended();  // exact cancellation gives +0
    // With bits shifted out, the true smaller value lies just above `smaller`: take one unit
    // off and let `sticky` stand for the rest. Bits are shifted out only when the exponents
    // differ by two or more, so at most one bit cancels and the result stays exact above them.
    const UInt128 difference = larger - smaller - (sticky ? 1 : 0);
    return Extended::rounded(a.negative_, exponent, difference, sticky);
}

Extended operator-(Extended a, Extended b) { return a + -b; }

Extended operator*(Extended a, Extended b) {
    using Kind = Extended::Kind;
    const bool negative = a.negative_ != b.negative_;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) return Extended::special(Kind::NaN, false);
    if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
        if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero) {
            return Extended::special(Kind::NaN, false);
        }
        return Extended::special(Kind::Infinite, negative);
    }
    if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero) {
        return Extended::special(Kind::Zero, negative);
    }
    const UInt128 product = UInt128{a.significand_} * b.significand_;
    return Extended::rounded(negative, a.exponent_ + b.exponent_ + 1, product, false);
}

Extended operator/(Extended a, Extended b) {
    using Kind = Extended::Kind;
    const bool negative = a.negative_ != b.negative_;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) return Extended::special(Kind::NaN, false);
    if (a.kind_ == Kind::Infinite) {
        return b.kind_ == Kind::Infinite ? Extended::special(Kind::NaN, false)
                                         : Extended::special(Kind::Infinite, negative);
    }
    if (b.kind_ == Kind::Infinite) return Extended::special(Kind::Zero, negative);
    if (b.kind_ == Kind::Zero) {
        return a.kind_ == Kind::Zero ? Extended::special(Kind::NaN, false)
                                     : Extended::special(Kind::Infinite, negative);
    }
    if (a.kind_ == Kind::Zero) return Extended::special(Kind::Zero, negative);
    // The quotient of the significands lies between 1/2 and 2: 64 or 65 bits before the point
    // of a 64-bit shift, and 64 more bits after it from the remainder.
    const UInt128 dividend = UInt128{a.significand_} << 64;
    const UInt128 quotient = dividend / b.significand_;
    const UInt128 remainder = dividend % b.significand_;
    const UInt128 fractionDividend = remainder << 64;
    const auto fraction = static_cast<std::uint64_t>(fractionDividend / b.significand_);
    bool sticky = fractionDividend % b.significand_ != 0;
    std::int64_t exponent = a.exponent_ - b.exponent_ - 1;
    UInt128 mantissa = 0;
    if (quotient >> 64 != 0) {
        sticky = sticky || (fraction & 1) != 0;
        mantissa = (quotient << 63) | (fraction >> 1);
        ++exponent;
    } else {
        mantissa = (quotient << 64) | fraction;
    }
    return Extended::rounded(negative, exponent, mantissa, sticky);
}

std::partial_ordering operator<=>(Extended a, Extended b) {
    using Kind = Extended::Kind;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) return std::partial_ordering::unordered;
    if (a.kind_ == Kind::Zero && b.kind_ == Kind::Zero) return std::partial_ordering::equivalent;
    // The sign decides unless both have the same one; then the magnitude, reversed below zero.
    const auto signOf = [](const Extended& x) {
        return x.kind_ == Kind::Zero ? 0 : x.negative_ ? -1 : 1;
    };
    if (signOf(a) != signOf(b)) return signOf(a) <=> signOf(b);
    std::strong_ordering magnitude = std::strong_ordering::equal;
    if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
        magnitude = (a.kind_ == Kind::Infinite) <=> (b.kind_ == Kind::Infinite);
    } else if (a.exponent_ != b.exponent_) {
        magnitude = a.exponent_ <=> b.exponent_;
    } else {
        magnitude = a.significand_ <=> b.significand_;
    }
    return a.negative_ ? 0 <=> magnitude : magnitude <=> 0;
}

Extended sqrt(Extended a) {
    using Kind = Extended::Kind;
    if (a.kind_ == Kind::NaN || (a.negative_ && a.kind_ != Kind::Zero)) {
        return Extended::special(Kind::NaN, false);
    }
    if (a.kind_ != Kind::Finite) return a;
    // a = significand x 2^t; with t made even, the root is the integer root of the significand
    // shifted by 64 (or 63) bits, scaled by 2^(t/2 - 32).
    std::int64_t t = a.exponent_ - 63;
    UInt128 radicand = UInt128{a.significand_} << 64;
    if (t % 2 != 0) {
        radicand >>= 1;
        ++t;
    }
    UInt128 remainder = 0;
    const std::uint64_t root = squareRoot(radicand, remainder);
    // (root + 1/2)^2 = root^2 + root + 1/4 is never a whole number, so there is no tie.
    const bool up = remainder > root;
    const std::int64_t exponent = 31 + t / 2;              // root x 2^(exponent - 63)
    const UInt128 nearest = UInt128{root} + (up ? 1 : 0);  // 2^64 at most
    return Extended::rounded(false, exponent + 1, nearest << 63, false);
}

Extended round(Extended a) {
    using Kind = Extended::Kind;
    if (a.kind_ != Kind::Finite || a.exponent_ >= 63) return a;
    if (a.exponent_ < -1) return Extended::special(Kind::Zero, a.negative_);
    std::uint64_t whole = 1;  // a value from 1/2 to 1 rounds to 1
    if (a.exponent_ >= 0) {
        const auto fractionBits = static_cast<int>(63 - a.exponent_);
        whole = a.significand_ >> fractionBits;
        if (fractionBits > 0 && ((a.significand_ >> (fractionBits - 1)) & 1) != 0) ++whole;
    }
    Extended result(whole);
    result.negative_ = a.negative_;
    return result;
}

}  // namespace gasort
