#include "record/record_line.h"

#include "runtime/number_text.h"

namespace gasort {

std::string recordLineBest(std::int32_t best) { return integerText(best) + ";"; }

std::string recordLineRest(const CycleStatistics& s, std::span<const std::int32_t> penalties,
                           std::int32_t K, char decimalSeparator) {
    std::string line;
    line.reserve(32 + 4 * penalties.size());
    for (double value : {s.variance, s.mean, s.R_SIGMA}) {
        line += floatText(value, decimalSeparator);
        line += ';';
    }
    line += integerText(static_cast<std::int64_t>(penalties.size()));
    line += ';';
    line += integerText(K);
    line += ';';
    for (std::int32_t E : penalties) {
        line += integerText(E);
        line += ';';
    }
    line += "0\r\n";
    return line;
}

}  // namespace gasort
