#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace gasort {

// The rank draw of one force, read from the tables generated with the x87 logarithm and
// exponential (whose results no portable arithmetic reproduces).
struct ForceTable {
    // The weight sum n rounded to an integer, by population count, for the counts whose sum
    // fits 64 bits; every larger count fails.
    std::vector<std::int64_t> bounds;
    // The least draw Y whose rank offset reaches 1, 2, ...: the offset of a draw is the number
    // of thresholds at or below it.
    std::vector<std::int64_t> thresholds;
};

// The force in hundredths when it is one of the two-decimal doubles 1.01, 1.02, ..., 10.00
// that the force box holds; nothing for any other value.
std::optional<int> forceHundredths(double Q);

// The table of a force given in hundredths (101 to 1000). Decoded once, on first use.
const ForceTable& rankTable(int hundredths);

}  // namespace gasort
