#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "lab/tables/batch.h"
#include "runtime/text_lines.h"

namespace gasort {

// A row of a sweep's CSV table: the varied values of its point, then a batch row. A batch's
// table is a sweep's without varied values.
struct TableRow {
    std::vector<std::string> point;  // a value per varied name; decimals in their one spelling
    BatchRow run;
};

// The order of the values of one varied name: decimals by their exact value, before words,
// which go by their text.
bool valueLess(const std::string& a, const std::string& b);
// Points in the order of the grid: by the first name's value, then the second's, and so on.
bool pointLess(const std::vector<std::string>& a, const std::vector<std::string>& b);

std::string tableHeader(const std::vector<std::string>& names);
std::string tableRow(const std::vector<std::string>& point, const BatchRow& run);

// The line a shard's table starts with, "# shard 2/4 of run 0123456789abcdef: 6 of 24 runs",
// so that merge can tell a missing, repeated or foreign shard.
struct ShardMark {
    std::string run;  // the id of the whole batch or sweep
    std::size_t index = 0;
    std::size_t count = 0;
    std::uint64_t rows = 0;       // in this shard
    std::uint64_t totalRows = 0;  // in all shards
};
std::string shardMarkLine(const ShardMark& mark);
// The mark a line holds, or nothing for any other line.
std::optional<ShardMark> readShardMark(const std::string& line);

// The fields of a row line of a table with `names` varied names; `trouble` when the table
// has the error columns. Returns what is wrong, or nothing.
std::string parseTableRow(const std::string& line, std::size_t names, bool trouble, TableRow& row);

// Reads a table row by row, checking each line as it comes, so that a table of any length
// needs the memory of one row. Lines starting with # are comments; a line that repeats the
// header is skipped (tables concatenated into one file read as one); a header that differs
// from the first is an error.
class TableReader {
public:
    // `name` starts each message: "NAME: line N: what is wrong".
    TableReader(std::istream& in, std::string name);

    // The next row; false at the end of the table. Throws LabError on a line it cannot read,
    // and at the end of a table without a header.
    bool next(TableRow& row);

    const std::vector<std::string>& names() const { return names_; }
    const std::string& header() const { return header_; }
    bool hasTroubleColumns() const { return trouble_; }
    // The row last read: its line number, its text without the line end, and the offset of
    // its first byte.
    std::uint64_t lineNumber() const { return number_; }
    const std::string& line() const { return line_; }
    std::uint64_t lineOffset() const { return offset_; }
    // Each header line (with the shard line before it) begins a section, counted from 1;
    // the shard mark of the section of the last row, if it had one.
    std::size_t section() const { return section_; }
    const std::optional<ShardMark>& shard() const { return shard_; }

private:
    [[noreturn]] void fail(const std::string& why) const;
    bool isHeader(const std::string& line) const;
    void takeHeader();

    TextLines lines_;
    std::string name_;
    std::vector<std::string> names_;
    std::string header_;
    bool trouble_ = false;
    std::string line_;
    std::uint64_t number_ = 0;
    std::uint64_t offset_ = 0;
    std::size_t section_ = 0;
    std::optional<ShardMark> shard_, pending_;
};

}  // namespace gasort
