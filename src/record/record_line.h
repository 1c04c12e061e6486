#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "record/statistics.h"

namespace gasort {

// The fields of a record line after the best E: variance, mean, R_SIGMA, the count, the best
// count K and every penalty in slot order, each followed by ";", then "0" and CR LF.
std::string recordLineRest(const CycleStatistics& s, std::span<const std::int32_t> penalties,
                           std::int32_t K, char decimalSeparator);

// The first field of a record line: the best E and its ";".
std::string recordLineBest(std::int32_t best);

}  // namespace gasort
