#pragma once

#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "record/statistics.h"

namespace gasort {

// The fields of a record line after the best E: variance, mean, R_SIGMA, the count, the best
// count K and every penalty in slot order, each followed by ";", then "0" and CR LF.
std::string recordLineRest(const CycleStatistics& s, std::span<const std::int32_t> penalties,
                           std::int32_t K, char decimalSeparator);

// The first field of a record line: the best E and its ";".
std::string recordLineBest(std::int32_t best);

// One record line read back: the fields a chart or a batch needs.
struct CycleRecord {
    std::int32_t best = 0;
    double variance = 0;
    double mean = 0;
    std::int32_t count = 0;
    std::int32_t bestCount = 0;
};

// Reads one record line without its line end, written with either decimal separator. Returns
// what is wrong with it, or an empty string.
std::string readRecordLine(std::string_view line, CycleRecord& cycle);

// Reads a record file (CR LF or LF line ends). On a malformed line, or a file without lines,
// returns false and sets `error` to "line N: what is wrong". A last line cut short (no line
// end, and not readable) is left out, the lines before it are read, and `warning` (when
// given) says so.
bool readRecord(std::istream& in, std::vector<CycleRecord>& cycles, std::string& error,
                std::string* warning = nullptr);

}  // namespace gasort
