#include "runtime/random.h"

namespace gasort {

std::int32_t Generator::Random(std::int32_t n) {
    if (n < 0) ++n;
    const std::int64_t product = static_cast<std::int64_t>(next()) * n;
    // A logical shift of the 64-bit product, as the draw is defined for any bound.
    return static_cast<std::int32_t>(static_cast<std::uint64_t>(product) >> 32);
}

std::int64_t Generator::Random(std::int64_t n) {
    ++longDraws_;
    const std::uint64_t lo = next();
    const std::uint64_t hi = next();
    if (n <= 0) return 0;
    const auto value = static_cast<std::int64_t>(((hi & 0x7FFFFFFFu) << 32) | lo);
    return value % n;
}

}  // namespace gasort
