// The software extended type against the x87 unit, operation by operation.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "runtime/extended.h"
#include "x87/sample_count.h"

namespace gasort {
namespace {

// A value with a 64-bit significand as the two doubles hi + lo that sum to it exactly (lo holds
// the 11 bits a double cannot), so that two values compare bit for bit.
struct Split {
    std::uint64_t hi;
    std::uint64_t lo;
    bool operator==(const Split&) const = default;
};

// hi is x rounded to double, and lo is the exact remainder x − hi, also converted to double.
Split split(Extended x) {
    const double hi = static_cast<double>(x);
    // Infinities keep their sign, but every NaN maps to the one NAN pattern, so NaNs that differ
    // only in sign or payload count as equal.
    if (!std::isfinite(hi)) return {std::bit_cast<std::uint64_t>(std::isnan(hi) ? NAN : hi), 0};
    return {std::bit_cast<std::uint64_t>(hi),
            std::bit_cast<std::uint64_t>(static_cast<double>(x - Extended(hi)))};
}

// x − hi is taken in long double, as the Extended version takes it in Extended.
Split split(long double x) {
    const double hi = static_cast<double>(x);
    if (!std::isfinite(hi)) return {std::bit_cast<std::uint64_t>(std::isnan(hi) ? NAN : hi), 0};
    return {std::bit_cast<std::uint64_t>(hi),
            std::bit_cast<std::uint64_t>(static_cast<double>(x - hi))};
}

// One operand in both forms: a random 64-bit significand (or a random double, or a small
// whole number, as the program uses) scaled by a power of two.
struct Operand {
    Extended soft;
    long double hard;
};

class Operands {
public:
    Operand next() {
        // Kinds 2 and 3 both take the full-significand branch, so about half of the operands use
        // all 64 bits.
        const int kind = static_cast<int>(engine_() % 4);
        // Exponents from 2^−80 to 2^80.
        const int scale = static_cast<int>(engine_() % 161) - 80;
        // About one operand in five is negative.
        const bool negative = engine_() % 5 == 0;
        Operand o{};
        if (kind == 0) {
            // Random fraction bits with the exponent field 1023 give a double in [1, 2), which is
            // then scaled by 2^scale.
            const double d = std::bit_cast<double>((engine_() & 0x000FFFFFFFFFFFFFull) |
                                                   (std::uint64_t{1023} << 52)) *
                             std::ldexp(1.0, scale);
            o = {Extended(d), d};
        } else if (kind == 1) {
            const std::uint64_t whole = engine_() % 100'000;
            o = {Extended(whole), static_cast<long double>(whole)};
        } else {
            // Setting the top bit puts the significand in [2^63, 2^64), so the operand lies in
            // [2^scale, 2^(scale+1)) and needs every one of the 64 bits.
            const std::uint64_t significand = engine_() | (std::uint64_t{1} << 63);
            const double power = std::ldexp(1.0, scale - 63);
            o = {Extended(significand) * Extended(power),
                 static_cast<long double>(significand) * power};
        }
        if (negative) o = {-o.soft, -o.hard};
        return o;
    }

private:
    // A fixed seed makes any failing operand pair reproducible.
    std::mt19937_64 engine_{20261217};
};

TEST(ExtendedVsX87, RandomOperandsGiveTheSameBits) {
    const std::uint64_t samples = test::sampleCount("GASORT_X87_SAMPLES", 1'000'000);
    Operands operands;
    std::uint64_t mismatches = 0;
    for (std::uint64_t i = 0; i < samples; ++i) {
        const Operand a = operands.next();
        const Operand b = operands.next();
        const auto check = [&](const char* what, Extended soft, long double hard) {
            // Every mismatch is counted, but only the first ten are reported with their operands.
            if (split(soft) != split(hard) && ++mismatches <= 10) {
                ADD_FAILURE() << what << " of " << static_cast<double>(a.hard) << " and "
                              << static_cast<double>(b.hard);
            }
        };
        check("sum", a.soft + b.soft, a.hard + b.hard);
        check("difference", a.soft - b.soft, a.hard - b.hard);
        check("product", a.soft * b.soft, a.hard * b.hard);
        check("quotient", a.soft / b.soft, a.hard / b.hard);
        // A negative operand gives NaN on both sides, and split treats those NaNs as equal.
        check("root", sqrt(a.soft), std::sqrt(a.hard));
        check("rounded", round(a.soft), std::round(a.hard));
        // A disagreement in < or == adds to the count without its own message.
        if ((a.soft < b.soft) != (a.hard < b.hard) || (a.soft == b.soft) != (a.hard == b.hard)) {
            ++mismatches;
        }
    }
    EXPECT_EQ(mismatches, 0u) << "of " << samples << " operand pairs";
}

TEST(ExtendedVsX87, ConversionToDoubleRoundsAsTheUnitStores) {
    // Values at and between the doubles, down into the subnormal range and past the largest.
    struct Case {
        // The value is significand · 2^(scale − 63), so scale is the exponent of the leading bit.
        std::uint64_t significand;
        int scale;
    };
    // 0x8000000000000400 at scale 0 is 1 + 2^−53, the exact midpoint of 1 and 1 + 2^−52, and
    // rounds to even: 1. 0x...C00 is 1 + 3·2^−53 and rounds up to 1 + 2^−51. Scale 1024 overflows.
    // Scale −1075 is half the smallest subnormal and rounds to zero, unless a set low bit lifts it
    // above the midpoint.
    std::vector<Case> cases{
        {0x8000000000000400, 0},     {0x8000000000000C00, 0},     {0x80000000000003FF, 0},
        {0xFFFFFFFFFFFFFC00, 0},     {0xFFFFFFFFFFFFFC00, 1023},  {0xFFFFFFFFFFFFF800, 1023},
        {0x8000000000000000, 1024},  {0x8000000000000000, -1074}, {0x8000000000000000, -1075},
        {0x8000000000000001, -1075}, {0xC000000000000000, -1075}, {0x8000000000000000, -1076},
        {0xA000000000000800, -1060}, {0xFFFFFFFFFFFFFFFF, -1023}};
    std::mt19937_64 engine(7);
    for (int i = 0; i < 10'000; ++i) {
        cases.push_back(
            {engine() | (std::uint64_t{1} << 63), static_cast<int>(engine() % 2200) - 1100});
    }
    for (const Case& c : cases) {
        // Scaled in two steps so that no step leaves the range of a double.
        const int first = c.scale / 2;
        const int second = c.scale - first;
        const Extended soft = Extended(c.significand) * Extended(std::ldexp(1.0, first - 63)) *
                              Extended(std::ldexp(1.0, second));
        // The extended exponent range holds 2^(scale−63) for every scale here, so one product
        // suffices.
        const long double hard =
            static_cast<long double>(c.significand) * std::ldexp(1.0L, c.scale - 63);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(soft)),
                  std::bit_cast<std::uint64_t>(static_cast<double>(hard)))
            << std::hex << c.significand << " x 2^" << std::dec << c.scale - 63;
    }
}

TEST(ExtendedVsX87, SpecialValuesAsTheMaskedUnitGivesThem) {
    const double inf = std::numeric_limits<double>::infinity();
    // With exceptions masked, the products and quotients of zeros and infinities give NaN instead
    // of trapping.
    const std::vector<double> values{0.0, -0.0, 1.0, -2.5, inf, -inf, NAN, 1e308, 5e-324};
    for (double x : values) {
        for (double y : values) {
            const Extended a(x);
            const Extended b(y);
            const long double p = x;
            const long double q = y;
            EXPECT_EQ(split(a + b), split(p + q)) << x << " + " << y;
            EXPECT_EQ(split(a - b), split(p - q)) << x << " - " << y;
            EXPECT_EQ(split(a * b), split(p * q)) << x << " * " << y;
            EXPECT_EQ(split(a / b), split(p / q)) << x << " / " << y;
            EXPECT_EQ(a < b, p < q) << x << " < " << y;
            EXPECT_EQ(a == b, p == q) << x << " == " << y;
        }
        EXPECT_EQ(split(sqrt(Extended(x))), split(std::sqrt(static_cast<long double>(x)))) << x;
        EXPECT_EQ(split(round(Extended(x))), split(std::round(static_cast<long double>(x)))) << x;
    }
}

TEST(ExtendedVsX87, WholeNumbersConvertExactly) {
    for (std::int64_t n :
         {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{255},
          std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        // The int64 extremes need 63 significant bits and still convert exactly.
        EXPECT_EQ(split(Extended(n)), split(static_cast<long double>(n))) << n;
    }
    const std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    // 2^64 − 1 needs all 64 significand bits.
    EXPECT_EQ(split(Extended(largest)), split(static_cast<long double>(largest)));
}

}  // namespace
}  // namespace gasort
