#include "lab/cli/table_command.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "lab/cli/interruption.h"
#include "lab/files/input_file.h"
#include "lab/files/standard_output.h"
#include "lab/tables/ordered_runs.h"
#include "lab/tables/progress_line.h"
#include "lab/tables/resume_table.h"
#include "lab/tables/sweep_table.h"
#include "lab/text/lab_error.h"

namespace gasort {

namespace {

constexpr const char* kToFinish =
    "to finish it, run the same command again with --resume and this table (saved under "
    "another name)";

TableShape shapeOf(const TableCommand& table, const Shard& shard) {
    TableShape shape;
    shape.command = table.command;
    shape.names = table.names;
    shape.rows = shard.share(table.total);
    if (shard.count > 1) {
        shape.mark =
            ShardMark{runId(table.identity), shard.index, shard.count, shape.rows, table.total};
    }
    shape.point = [&table, shard](std::uint64_t k) { return table.point(shard.job(k)); };
    shape.seed = [&table, shard](std::uint64_t k) { return table.seed(shard.job(k)); };
    return shape;
}

// The rows of the table to resume, checked. An unsharded table names no script: its last
// row is run again, and must come out the same.
Resumed readTableToResume(const std::string& path, const TableCommand& table,
                          const TableShape& shape, const Shard& shard) {
    InputFile input(path, "the table to resume");
    if (isStandardOutput(path)) {
        throw LabError("the table to resume " + input.shownName() +
                       " is this command's standard output; write the finished table to "
                       "another file");
    }
    if (!input.seekable()) {
        throw LabError("the table to resume " + input.shownName() + " is not a file");
    }
    Resumed resumed = readResumed(input.stream(), input.shownName(), shape);
    if (shape.mark || resumed.rows == 0) return resumed;
    const std::uint64_t last = resumed.rows - 1;
    const std::string again = batchRowText(table.run(shard.job(last)));
    if (again != batchRowText(resumed.last)) {
        throw LabError(input.shownName() + ": line " + std::to_string(resumed.lastLine) +
                       ": the table's run of seed " + std::to_string(shape.seed(last)) +
                       " ends as '" + batchRowText(resumed.last) + "', this script's as '" + again +
                       "': the script differs");
    }
    return resumed;
}

// stderr apart from stdout while it lives.
class UntiedErrors {
public:
    UntiedErrors() : tied_(std::cerr.tie(nullptr)) {}
    ~UntiedErrors() { std::cerr.tie(tied_); }
    UntiedErrors(const UntiedErrors&) = delete;
    UntiedErrors& operator=(const UntiedErrors&) = delete;

private:
    std::ostream* tied_;
};

ProgressMode progressMode(const RunOptions& options) {
    if (options.quiet) return ProgressMode::Quiet;
    return ::isatty(STDERR_FILENO) ? ProgressMode::Terminal : ProgressMode::Lines;
}

// A second signal: the rows written are the table; the running runs are left as they are.
[[noreturn]] void endAtOnce(const std::string& command, std::uint64_t rows, std::uint64_t runs) {
    const int signal = Interruption::first();
    std::cerr << "gasort-lab: " << command << ": stopped by a second signal: the table holds "
              << rows << " of its " << runs << " runs; " << kToFinish << "\n";
    std::cerr.flush();
    std::_Exit(128 + signal);
}

}  // namespace

TableWritten writeTable(const TableCommand& table, const RunOptions& options) {
    const Shard& shard = options.shard;
    const TableShape shape = shapeOf(table, shard);
    const Resumed resumed =
        options.resume.empty() ? Resumed{} : readTableToResume(options.resume, table, shape, shard);
    writeOut(shardLine(shard, table.identity, shape.rows, table.total) + tableHeader(table.names) +
             "\n");
    if (resumed.rows > 0) {
        InputFile again(options.resume, "the table to resume");
        copyResumed(again.stream(), resumed.rows, writeOut);
    }
    finishOut();
    if (!resumed.warning.empty()) std::cerr << table.command << ": " << resumed.warning << "\n";

    // The progress must not wait for stdout: stderr tied to it would flush the table before
    // each line, and wait with it for a reader that does not read, where a second signal
    // must still end the program.
    const UntiedErrors untied;
    TableWritten written{resumed.rows, shape.rows, resumed.tally, 0};
    ProgressLine progress(std::cerr, table.command, shape.rows, resumed.rows,
                          progressMode(options));
    const Interruption interruption;
    const std::int64_t start = nowNanoseconds();
    OrderedRuns runs;
    runs.first = resumed.rows;
    runs.end = shape.rows;
    runs.threads = options.jobs;
    runs.run = [&](std::uint64_t k) { return table.run(shard.job(k)); };
    runs.take = [&](std::uint64_t k, const BatchRow& row) {
        writeOut(tableRow(shape.point(k), row) + "\n");
        written.tally.add(row);
        ++written.rows;
    };
    runs.drained = finishOut;
    runs.stops = [] { return Interruption::count(); };
    runs.tick = [&](std::uint64_t ended) { progress.update(ended, secondsSince(start)); };
    const OrderedEnd end = runOrdered(runs);
    progress.finish(end.taken, secondsSince(start));
    // The thread that writes may be waiting in a write: count what was taken, not written.
    if (end.abandoned) endAtOnce(table.command, resumed.rows + end.taken, shape.rows);
    written.signal = Interruption::count() > 0 ? Interruption::first() : 0;
    return written;
}

void reportInterruption(const std::string& command, const TableWritten& written) {
    if (written.signal == 0) return;
    throw LabError(command + ": interrupted by " + Interruption::name(written.signal) +
                       ": the table holds " + std::to_string(written.rows) + " of its " +
                       std::to_string(written.runs) + " runs; " + kToFinish,
                   128 + written.signal);
}

}  // namespace gasort
