#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "lab/tables/run_tally.h"
#include "lab/tables/sweep_table.h"

namespace gasort {

// The table a batch or sweep writes, as far as a table to resume must match it: its shard
// line, its varied names, and the point and seed of each of its rows.
struct TableShape {
    std::string command;  // "batch" or "sweep", for the messages
    std::optional<ShardMark> mark;
    std::vector<std::string> names;
    std::uint64_t rows = 0;
    std::function<std::vector<std::string>(std::uint64_t)> point;
    std::function<std::uint32_t(std::uint64_t)> seed;
};

// The rows of a table to resume that continue it as this run writes it.
struct Resumed {
    std::uint64_t rows = 0;  // whole rows, in order from the first
    std::uint64_t lastLine = 0;
    BatchRow last;  // the last of them
    RunTally tally;
    std::string warning;  // a last line that was cut short and is left out
};

// Reads a table that an interrupted batch or sweep wrote, as this run would have written it:
// its shard line, its header and its rows byte for byte, in the order of the runs. A last
// line cut short (no line end) is left out with a warning, as its run runs again. Throws
// LabError naming the table, the line and what differs: the shard, the grid, the seeds, or a
// row that gasort-lab did not write so.
Resumed readResumed(std::istream& table, const std::string& name, const TableShape& shape);

// The row lines of a table read by readResumed, `rows` of them, each with its line end.
void copyResumed(std::istream& table, std::uint64_t rows,
                 const std::function<void(const std::string&)>& write);

}  // namespace gasort
