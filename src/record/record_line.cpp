#include "record/record_line.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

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

// Reading back: the inverse of the writing above.

namespace {

bool readInt(const std::string& text, std::int32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool readReal(std::string text, double& value) {
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(value);
}

}  // namespace

std::string readRecordLine(std::string_view line, CycleRecord& cycle) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end; (end = line.find(';', start)) != std::string::npos; start = end + 1) {
        fields.emplace_back(line.substr(start, end - start));
    }
    fields.emplace_back(line.substr(start));
    // A record saved again by a spreadsheet often comes back with commas between the fields.
    if (fields.size() == 1 && line.find(',') != std::string_view::npos) {
        return "fields are separated by ';', not ','";
    }
    if (fields.size() < 8) return "too few fields";
    if (fields.back() != "0") return "the line does not end with the field 0";
    if (!readInt(fields[0], cycle.best)) return "the best E is not a whole number";
    if (!readReal(fields[1], cycle.variance) || !readReal(fields[2], cycle.mean)) {
        return "the variance or the mean is not a number";
    }
    double sigma = 0;
    if (!readReal(fields[3], sigma)) return "the relative sigma is not a number";
    if (!readInt(fields[4], cycle.count) || !readInt(fields[5], cycle.bestCount)) {
        return "the count or the best count is not a whole number";
    }
    if (cycle.count < 1 || fields.size() != 7 + static_cast<std::size_t>(cycle.count)) {
        return "the number of penalties differs from the count";
    }
    for (std::size_t i = 6; i + 1 < fields.size(); ++i) {
        std::int32_t E = 0;
        if (!readInt(fields[i], E)) return "a penalty is not a whole number";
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
