#include "record/record_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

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
    appendInteger(line, static_cast<std::int64_t>(penalties.size()));
    line += ';';
    appendInteger(line, K);
    line += ';';
    for (std::int32_t E : penalties) {
        appendInteger(line, E);
        line += ';';
    }
    line += "0\r\n";
    return line;
}

// Reading back: the inverse of the writing above, field by field, without copying the fields.

namespace {

bool readInt(std::string_view text, std::int32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool readReal(std::string_view text, double& value) {
    if (text.empty()) return false;
    // strtod wants its text ended by a NUL, and the separator as ".".
    char small[64];
    std::string large;
    char* copy = small;
    if (text.size() >= sizeof small) {
        large.assign(text);
        copy = large.data();
    } else {
        std::memcpy(small, text.data(), text.size());
        small[text.size()] = '\0';
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (copy[i] == ',') copy[i] = '.';
    }
    char* end = nullptr;
    value = std::strtod(copy, &end);
    return end == copy + text.size() && std::isfinite(value);
}

}  // namespace

std::string readRecordLine(std::string_view line, CycleRecord& cycle) {
    const auto fields = static_cast<std::size_t>(1 + std::count(line.begin(), line.end(), ';'));
    // A record saved again by a spreadsheet often comes back with commas between the fields.
    if (fields == 1 && line.find(',') != std::string_view::npos) {
        return "fields are separated by ';', not ','";
    }
    if (fields < 8) return "too few fields";
    if (line.substr(line.rfind(';') + 1) != "0") return "the line does not end with the field 0";
    std::size_t start = 0;
    // The next field; every field read here has a ';' after it.
    const auto next = [&] {
        const std::size_t end = line.find(';', start);
        const std::string_view field = line.substr(start, end - start);
        start = end + 1;
        return field;
    };
    if (!readInt(next(), cycle.best)) return "the best E is not a whole number";
    if (!readReal(next(), cycle.variance) || !readReal(next(), cycle.mean)) {
        return "the variance or the mean is not a number";
    }
    double sigma = 0;
    if (!readReal(next(), sigma)) return "the relative sigma is not a number";
    if (!readInt(next(), cycle.count) || !readInt(next(), cycle.bestCount)) {
        return "the count or the best count is not a whole number";
    }
    if (cycle.count < 1 || fields != 7 + static_cast<std::size_t>(cycle.count)) {
        return "the number of penalties differs from the count";
    }
    for (std::size_t i = 6; i + 1 < fields; ++i) {
        std::int32_t E = 0;
        if (!readInt(next(), E)) return "a penalty is not a whole number";
    }
    return {};
}

bool readRecord(std::istream& in, std::vector<CycleRecord>& cycles, std::string& error,
                std::string* warning) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const bool ended = !in.eof();  // the last line of a file may lack its line end
        if (!line.empty() && line.back() == '\r') line.pop_back();
        CycleRecord cycle;
        const std::string problem = readRecordLine(line, cycle);
        if (!problem.empty()) {
            const std::string where = "line " + std::to_string(number) + ": ";
            // A program killed while writing leaves its last line cut short: the lines before
            // it are still a record.
            if (!ended && !cycles.empty()) {
                if (warning != nullptr) {
                    *warning = where + "the last line is cut short (" + problem +
                               "); the lines before it are read";
                }
                return true;
            }
            error = where + problem;
            return false;
        }
        cycles.push_back(cycle);
    }
    if (cycles.empty()) {
        error = "the record holds no line";
        return false;
    }
    return true;
}

}  // namespace gasort
