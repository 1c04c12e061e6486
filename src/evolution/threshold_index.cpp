/*
 * Builds the bucket index that counts a force's thresholds at or below a draw value, and keeps one
 * lazily built index per force. The constructor checks the thresholds, appends a sentinel and
 * fills every bucket's count in one sweep over the buckets in ascending order.
 */
#include "evolution/threshold_index.h"

#include <array>
#include <cassert>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "evolution/rank_table_format.h"
#include "evolution/rank_tables.h"

namespace gasort {

std::int64_t ThresholdIndex::lowestOf(std::size_t key) {
    constexpr std::size_t kExact = std::size_t{1} << kKeyBits;
    if (key < kExact) return static_cast<std::int64_t>(key);
    // This reverses keyOf. Above 255, the key's high part is the shift plus one and its low seven
    // bits are the top bits without their leading one. Y = 300 and Y = 301 both have key 278, and
    // lowestOf(278) gives shift 1 and top 150, so 150 << 1 = 300.
    const std::size_t shift = (key >> (kKeyBits - 1)) - 1;
    // In 64 bits whatever the width of size_t: a shift reaches 55 (32-bit on WebAssembly).
    const std::uint64_t top = (kExact >> 1) + (key & ((kExact >> 1) - 1));
    return static_cast<std::int64_t>(top << shift);
}

ThresholdIndex::ThresholdIndex(std::span<const std::int64_t> thresholds)
    : below_(kKeys), thresholds_(thresholds.begin(), thresholds.end()) {
    // Bucket counts are kept in bytes, which allows at most 255 thresholds.
    if (thresholds.size() > std::numeric_limits<std::uint8_t>::max()) {
        throw std::logic_error("too many thresholds for the index");
    }
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        const bool ascending = i == 0 ? thresholds[i] >= 1 : thresholds[i] > thresholds[i - 1];
        if (!ascending) throw std::logic_error("the thresholds do not ascend from 1");
        if (i > 0 && keyOf(thresholds[i]) == keyOf(thresholds[i - 1])) {
            throw std::logic_error("two thresholds share a bucket");
        }
    }
    // The sentinel lets countAtOrBelow read thresholds_[below] even when every threshold lies
    // below the bucket.
    thresholds_.push_back(std::numeric_limits<std::int64_t>::max());
    std::size_t below = 0;
    // Buckets ascend with their least values, so `below` only grows. Bucket 0 holds no valid draw
    // and keeps its count of 0.
    for (std::size_t key = 1; key < kKeys; ++key) {
        const std::int64_t lowest = lowestOf(key);
        while (below < thresholds.size() && thresholds[below] < lowest) ++below;
        below_[key] = static_cast<std::uint8_t>(below);
    }
}

const ThresholdIndex& thresholdIndex(int hundredths) {
    namespace format = rank_table_format;
    assert(hundredths >= format::kFirstForce && hundredths <= format::kLastForce);
    constexpr std::size_t kForces = format::kLastForce - format::kFirstForce + 1;
    // Batches run on several threads: each index is built once, by whichever asks first.
    static std::array<std::once_flag, kForces> built;
    static std::array<std::unique_ptr<ThresholdIndex>, kForces> indices;
    const auto at = static_cast<std::size_t>(hundredths - format::kFirstForce);
    std::call_once(built[at], [&] {
        indices[at] = std::make_unique<ThresholdIndex>(rankTable(hundredths).thresholds);
    });
    return *indices[at];
}

}  // namespace gasort
