#pragma once

#include <istream>
#include <string>
#include <vector>

#include "lab/batch.h"

namespace gasort {

// A sweep's CSV table: the varied values of each row's point, then a batch row. A batch's
// table is a sweep's without varied values.
struct SweepTable {
    struct Row {
        std::vector<std::string> point;  // a value per varied name
        BatchRow run;
    };
    std::vector<std::string> names;  // the varied names, in the order of the columns
    std::string header;              // empty until a header was read
    std::vector<Row> rows;
};

// The order of the values of one varied name: by number where both are numbers, else by text.
bool valueLess(const std::string& a, const std::string& b);
// Points in the order of the grid: by the first name's value, then the second's, and so on.
bool pointLess(const std::vector<std::string>& a, const std::vector<std::string>& b);

std::string tableHeader(const std::vector<std::string>& names);
std::string tableRow(const std::vector<std::string>& point, const BatchRow& run);

// Reads the rows of a table into `table`. Its header must match the header of what `table`
// already holds; a line that repeats the header is skipped, so that tables concatenated into
// one file read as well. Returns false with "line N: what is wrong" in `error`.
bool readSweepTable(std::istream& in, SweepTable& table, std::string& error);

}  // namespace gasort
