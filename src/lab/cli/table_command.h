#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lab/cli/command_options.h"
#include "lab/tables/batch.h"
#include "lab/tables/run_tally.h"

namespace gasort {

// A batch or a sweep as its command writes it, its runs told by their place in the whole
// (unsharded) table.
struct TableCommand {
    std::string command;             // "batch" or "sweep"
    std::string identity;            // everything that decides its rows, for the shard line
    std::vector<std::string> names;  // the varied names
    std::uint64_t total = 0;         // runs of the whole table
    std::function<BatchRow(std::uint64_t)> run;
    std::function<std::vector<std::string>(std::uint64_t)> point;
    std::function<std::uint32_t(std::uint64_t)> seed;
};

// What a table came to.
struct TableWritten {
    std::uint64_t rows = 0;  // in the table, resumed ones included
    std::uint64_t runs = 0;  // in the table when it is whole
    RunTally tally;
    int signal = 0;  // the first SIGINT or SIGTERM that came, or 0
};

// Writes the table on stdout: its shard line and header, the rows of the table to resume,
// then each run's row as soon as it and every one before it have ended, each written out at
// once; the progress goes to stderr. On SIGINT or SIGTERM no run starts any more and the
// running ones end; at a second one the program ends at once with the rows written so far.
TableWritten writeTable(const TableCommand& table, const RunOptions& options);

// Throws LabError with exit code 128 + the signal, as a shell tells an interrupted program,
// saying how much of the table was written and how to finish it. Nothing when the table
// was not interrupted.
void reportInterruption(const std::string& command, const TableWritten& written);

}  // namespace gasort
