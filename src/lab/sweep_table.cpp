/*
 * Reads and writes the CSV tables of sweeps and batches: a header of varied names followed by the
 * batch columns, then one row per run. readSweepTable takes the first non-blank line as the header
 * and derives the names by dropping the last five fields. Every later line must repeat that header
 * or be a row of exactly the name count plus five fields. valueLess and pointLess give the grid
 * order used to sort points. tableHeader and tableRow write the same layout that is read back.
 */
#include "lab/sweep_table.h"

#include <charconv>
#include <cstdlib>

namespace gasort {

namespace {

// The whole text must parse. "12" and "12.0" parse as equal, so valueLess falls back to text order
// and puts "12" first.
bool asNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

// Splits at every comma, with no quoting: "a,,b" gives three fields with an empty middle one, and
// "" gives one empty field.
std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end; (end = line.find(',', start)) != std::string::npos; start = end + 1) {
        fields.push_back(line.substr(start, end - start));
    }
    fields.push_back(line.substr(start));
    return fields;
}

template <typename Number>
bool readWhole(const std::string& text, Number& value) {
    // from_chars rejects a leading '+', and a '-' for unsigned types. The end check also rejects
    // trailing text, so "12 " and "-1" as a seed both fail, as does a value out of the type's
    // range.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

template <typename Number>
bool readOptional(const std::string& text, std::optional<Number>& value) {
    // An empty field counts as success and leaves the optional empty, as it is on a fresh Row.
    if (text.empty()) return true;
    Number number{};
    if (!readWhole(text, number)) return false;
    value = number;
    return true;
}

std::string readRow(const std::vector<std::string>& fields, std::size_t names,
                    SweepTable::Row& row) {
    // With two varied names, for example, a row needs seven fields.
    if (fields.size() != names + 5) {
        return std::to_string(fields.size()) + " fields where the header has " +
               std::to_string(names + 5);
    }
    row.point.assign(fields.begin(), fields.begin() + static_cast<std::ptrdiff_t>(names));
    // The five run fields follow the point: seed, cycles, first cycle at 0, final best and final
    // count.
    const std::string* run = fields.data() + names;
    if (!readWhole(run[0], row.run.seed)) return "the seed is not a whole number";
    if (!readWhole(run[1], row.run.cycles) || !readOptional(run[2], row.run.firstCycleBest0) ||
        !readOptional(run[3], row.run.finalBest) || !readWhole(run[4], row.run.finalCount)) {
        return "cycles, first_cycle_best_0, final_best or final_count is not a whole number";
    }
    return {};
}

}  // namespace

bool valueLess(const std::string& a, const std::string& b) {
    double x = 0, y = 0;
    // "9" sorts before "10" by number. "a" against "10" is compared as text, because only one of
    // them is a number.
    if (asNumber(a, x) && asNumber(b, y) && x != y) return x < y;
    return a < b;
}

bool pointLess(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (valueLess(a[i], b[i])) return true;
        if (valueLess(b[i], a[i])) return false;
    }
    // When one point is a prefix of the other, the shorter comes first.
    return a.size() < b.size();
}

std::string tableHeader(const std::vector<std::string>& names) {
    std::string header;
    for (const std::string& name : names) header += name + ",";
    // With no names, this is just the batch header, which is why a batch table reads as a sweep
    // table with no varied values.
    return header + kBatchColumns;
}

std::string tableRow(const std::vector<std::string>& point, const BatchRow& run) {
    std::string row;
    for (const std::string& value : point) row += value + ",";
    return row + batchRowText(run);
}

bool readSweepTable(std::istream& in, SweepTable& table, std::string& error) {
    const std::string columns = kBatchColumns;
    // A header either is the batch columns alone or ends with "," followed by them, for example
    // "force,size," then the columns. The size guard keeps the compare position from going
    // negative.
    const auto isHeader = [&](const std::string& line) {
        return line == columns || (line.size() > columns.size() &&
                                   line.compare(line.size() - columns.size() - 1, std::string::npos,
                                                "," + columns) == 0);
    };
    std::string line;
    // number counts every physical line, blank ones included, so the line numbers in errors match
    // the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // A header kept from an earlier call is not replaced. Further input must then repeat it,
        // which lets several files be read into one table.
        if (table.header.empty()) {
            if (!isHeader(line)) {
                error = "line " + std::to_string(number) + ": the header is not that of a " +
                        "sweep or a batch (it ends with " + columns + ")";
                return false;
            }
            table.names = splitFields(line);
            table.names.resize(table.names.size() - 5);
            table.header = line;
            continue;
        }
        // A different header ending in the same columns means other varied names, and it is
        // refused rather than mixed in.
        if (line == table.header) continue;
        if (isHeader(line)) {
            error = "line " + std::to_string(number) +
                    ": the header differs from the first: " + table.header;
            return false;
        }
        SweepTable::Row row;
        const std::string problem = readRow(splitFields(line), table.names.size(), row);
        if (!problem.empty()) {
            error = "line " + std::to_string(number) + ": " + problem;
            return false;
        }
        table.rows.push_back(std::move(row));
    }
    // Input with no header fails only when none was read before. Empty input after an earlier
    // header adds nothing and succeeds.
    if (table.header.empty()) {
        error = "no header line";
        return false;
    }
    return true;
}

}  // namespace gasort
