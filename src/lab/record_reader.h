#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace gasort {

// One record line, as a chart needs it.
struct CycleRecord {
    std::int32_t best = 0;
    double variance = 0;
    double mean = 0;
    std::int32_t count = 0;
    std::int32_t bestCount = 0;
};

// Reads a record file written with either decimal separator. On a malformed line returns
// false and sets `error` to "line N: what is wrong".
bool readRecord(std::istream& in, std::vector<CycleRecord>& cycles, std::string& error);

}  // namespace gasort
