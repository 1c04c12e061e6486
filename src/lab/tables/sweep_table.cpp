/*
 * Reads and writes the CSV tables of batches and sweeps. Each row holds a point's values followed
 * by a batch row's fields, sometimes with two trouble fields, and a '# shard' comment line may
 * precede a header. TableReader streams a table line by line; the first header becomes the pattern
 * every later header must repeat, so tables joined one after another read as one. Each data row is
 * parsed into a TableRow whose numeric values are canonicalized. valueLess and pointLess give the
 * numbers-first order by which parseVary and Summarizer sort values and points.
 */
#include "lab/tables/sweep_table.h"

#include <charconv>
#include <cinttypes>
#include <cstdio>

#include "lab/tables/csv_fields.h"
#include "lab/text/decimal_text.h"
#include "lab/text/lab_error.h"
#include "runtime/visible_text.h"

namespace gasort {

namespace {

// The five outcome fields are seed, cycles, first_cycle_best_0, final_best and final_count. The
// two trouble fields are errors and the first error's text.
constexpr std::size_t kOutcomeFields = 5;
constexpr std::size_t kTroubleFields = 2;

template <typename Number>
bool readWhole(const std::string& text, Number& value) {
    // from_chars must consume the whole text, so '12x', an empty text, ' 12' and an out-of-range
    // number all fail.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

template <typename Number>
bool readOptional(const std::string& text, std::optional<Number>& value) {
    // An empty field means the value is absent; it is accepted and leaves `value` as it was.
    if (text.empty()) return true;
    Number number{};
    if (!readWhole(text, number)) return false;
    value = number;
    return true;
}

}  // namespace

bool valueLess(const std::string& a, const std::string& b) {
    // Rows of one point follow each other: equal texts are the common case, and equal.
    if (a == b) return false;
    // Two decimals compare by value, with text order as the tie-break. A decimal always sorts
    // before a non-decimal text, so 2 < 10 < abc.
    const auto x = canonicalDecimal(a), y = canonicalDecimal(b);
    if (x && y) {
        const int order = compareDecimals(*x, *y);
        return order != 0 ? order < 0 : a < b;
    }
    if (x || y) return x.has_value();
    return a < b;
}

// Compares element by element; when one point is a prefix of the other, the shorter one comes
// first.
bool pointLess(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (valueLess(a[i], b[i])) return true;
        if (valueLess(b[i], a[i])) return false;
    }
    return a.size() < b.size();
}

std::string tableHeader(const std::vector<std::string>& names) {
    std::string header;
    for (const std::string& name : names) header += name + ",";
    return header + kBatchColumns;
}

std::string tableRow(const std::vector<std::string>& point, const BatchRow& run) {
    std::string row;
    for (const std::string& value : point) row += value + ",";
    return row + batchRowText(run);
}

std::string shardMarkLine(const ShardMark& mark) {
    char text[160];
    std::snprintf(text, sizeof text, "# shard %zu/%zu of run %s: %" PRIu64 " of %" PRIu64 " runs",
                  mark.index, mark.count, mark.run.c_str(), mark.rows, mark.totalRows);
    return text;
}

std::optional<ShardMark> readShardMark(const std::string& line) {
    ShardMark mark;
    // %16[0-9a-f] reads at most 16 lowercase hex digits, which leaves room for the terminator. %n
    // records how far the parse got, so a line with trailing text is not a mark.
    char run[17] = {};
    int end = 0;
    if (std::sscanf(line.c_str(),
                    "# shard %zu/%zu of run %16[0-9a-f]: %" SCNu64 " of %" SCNu64 " runs%n",
                    &mark.index, &mark.count, run, &mark.rows, &mark.totalRows, &end) != 5 ||
        static_cast<std::size_t>(end) != line.size()) {
        return std::nullopt;
    }
    mark.run = run;
    return mark;
}

std::string parseTableRow(const std::string& line, std::size_t names, bool trouble, TableRow& row) {
    const auto fields = splitCsvLine(line);
    if (!fields) return "a quoted field is not closed";
    // For example, 2 names with trouble fields expect 2 + 5 + 2 = 9 fields.
    const std::size_t expected = names + kOutcomeFields + (trouble ? kTroubleFields : 0);
    if (fields->size() != expected) {
        return std::to_string(fields->size()) + " fields where the header has " +
               std::to_string(expected);
    }
    row.point.clear();
    for (std::size_t i = 0; i < names; ++i) {
        const std::string& value = (*fields)[i];
        // Canonicalizing makes a number spelled two ways group as one point, just as parseVary
        // keeps values.
        row.point.push_back(canonicalDecimal(value).value_or(value));
    }
    const std::string* run = fields->data() + names;
    // row is reset so that empty optional fields stay absent, and errors keeps its default when
    // there are no trouble fields.
    row.run = {};
    if (!readWhole(run[0], row.run.seed)) return "the seed is not a whole number";
    if (!readWhole(run[1], row.run.cycles) || !readOptional(run[2], row.run.firstCycleBest0) ||
        !readOptional(run[3], row.run.finalBest) || !readWhole(run[4], row.run.finalCount)) {
        return "cycles, first_cycle_best_0, final_best or final_count is not a whole number";
    }
    if (trouble) {
        if (!readWhole(run[5], row.run.errors)) return "errors is not a whole number";
        // The first error is kept as text, without any check.
        row.run.firstError = run[6];
    }
    return {};
}

TableReader::TableReader(std::istream& in, std::string name) : lines_(in), name_(std::move(name)) {}

// number_ counts every line read, blank and comment lines included, so the message points at the
// file's own line.
void TableReader::fail(const std::string& why) const {
    throw LabError(name_ + ": line " + std::to_string(number_) + ": " + why);
}

bool TableReader::isHeader(const std::string& line) const {
    const std::string outcome = kOutcomeColumns, all = kBatchColumns;
    // A header ends with either the outcome columns or the full batch columns, on their own or
    // after the varied names.
    return line == outcome || line == all || line.ends_with("," + outcome) ||
           line.ends_with("," + all);
}

void TableReader::takeHeader() {
    const auto fields = splitCsvLine(line_);
    // The trouble fields are detected from how the header ends. The names are whatever remains
    // after the fixed fields: a header with two names and trouble fields keeps the first 2 of its
    // 9 fields.
    trouble_ = line_.ends_with(kTroubleColumns);
    names_ = fields.value_or(std::vector<std::string>{});
    names_.resize(names_.size() - kOutcomeFields - (trouble_ ? kTroubleFields : 0));
    header_ = line_;
}

bool TableReader::next(TableRow& row) {
    for (;;) {
        // offset_ is taken before reading, so it marks where the returned line starts.
        offset_ = lines_.offset();
        if (!lines_.next(line_)) break;
        ++number_;
        if (line_.empty()) continue;
        if (line_[0] == '#') {
            // A shard mark waits in pending_ until the next header claims it; any other # line is
            // skipped.
            if (auto mark = readShardMark(line_)) pending_ = std::move(mark);
            continue;
        }
        if (isHeader(line_)) {
            // The first header sets the names and the trouble flag. Every later header, such as
            // one where shard tables were joined, must match it exactly.
            if (header_.empty()) {
                takeHeader();
            } else if (line_ != header_) {
                fail("the header differs from the first: " + visible(header_));
            }
            // section_ counts headers, and shard_ holds the mark read just before this header, or
            // nothing.
            ++section_;
            shard_ = std::move(pending_);
            pending_.reset();
            continue;
        }
        if (header_.empty()) {
            fail("the header is not that of a sweep or a batch (it ends with " +
                 std::string(kOutcomeColumns) + " or " + kBatchColumns + ")");
        }
        // A data row between a shard mark and its header is an error.
        if (pending_) fail("the shard line before it is not followed by a header");
        const std::string problem = parseTableRow(line_, names_.size(), trouble_, row);
        if (!problem.empty()) fail(problem);
        return true;
    }
    // At the end of the input, a table with no header, even an empty one, fails, and so does a
    // mark with no header after it.
    if (header_.empty()) {
        throw LabError(name_ + ": no header line (a table of a batch or sweep starts with one)");
    }
    if (pending_) fail("the shard line is not followed by a header");
    return false;
}

}  // namespace gasort
