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
// false and sets `error` to "line N: what is wrong". A last line cut short (no line end, and
// not readable) is what a program killed while writing leaves: it is left out, the lines
// before it are read, and `warning` (when given) says so.
bool readRecord(std::istream& in, std::vector<CycleRecord>& cycles, std::string& error,
                std::string* warning = nullptr);

}  // namespace gasort
