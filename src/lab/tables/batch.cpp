/*
 * Runs a script once per seed and reduces each run to a BatchRow. runSeed renames every record
 * file with the seed and tag, runs the script with its output discarded, counts the lines of the
 * record files the run closed, and reads the final population for its size and smallest E.
 * runBatch feeds this shard's seeds to runOrdered and collects the rows it hands back.
 * batchRowText and batchTable turn rows into CSV lines.
 */
#include "lab/tables/batch.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#ifdef GASORT_THREADS
#include <thread>
#endif

#include "lab/tables/csv_fields.h"
#include "lab/tables/ordered_runs.h"
#include "record/record_line.h"
#include "runtime/text_lines.h"
#include "script/runner.h"

namespace gasort {

// Only the file name changes and the directory is kept. "dir/run.tar.gz" becomes
// "dir/run.tar-seed7.gz", since the stem ends at the last dot, and "run" with no extension becomes
// "run-seed7".
std::string seededName(const std::string& name, std::uint32_t seed, const std::string& tag) {
    const std::filesystem::path path(name);
    std::filesystem::path seeded = path;
    seeded.replace_filename(path.stem().string() + tag + "-seed" + std::to_string(seed) +
                            path.extension().string());
    return seeded.string();
}

namespace {

// Adds the lines of a closed record file to the row.
void countLines(const std::string& file, BatchRow& row) {
    std::ifstream in(file, std::ios::binary);
    TextLines lines(in);
    std::string line;
    while (lines.next(line)) {
        // Every line counts as a cycle even when it does not parse. The first cycle at 0 is the
        // first parsed line with best 0, counted across all the files a run closed, because cycles
        // keeps adding up from file to file.
        ++row.cycles;
        CycleRecord cycle;
        const bool read = readRecordLine(line, cycle).empty();
        if (!row.firstCycleBest0 && read && cycle.best == 0) row.firstCycleBest0 = row.cycles;
    }
}

}  // namespace

BatchRow runSeed(std::vector<Action> actions, std::uint32_t seed, char decimalSeparator,
                 const std::string& tag) {
    // The actions are taken by value, so the seeded names change only this run's copy.
    for (Action& action : actions) {
        if (action.kind == Action::Kind::Record) action.text = seededName(action.text, seed, tag);
    }
    FormActuator actuator(seed, decimalSeparator, nullptr);
    std::ostringstream ignored;
    runScript(actions, actuator, ignored);
    BatchRow row;
    row.seed = seed;
    for (const std::string& file : actuator.closedFiles) countLines(file, row);
    const Store& store = actuator.form().store;
    row.finalCount = store.POCET;
    row.errors = actuator.errors;
    row.firstError = actuator.firstError;
    // The population is indexed from 1 to POCET. With a size of 0 the loop is skipped and
    // finalBest stays empty.
    for (int i = 1; i <= store.POCET; ++i) {
        if (!row.finalBest || store.A[i]->E < *row.finalBest) row.finalBest = store.A[i]->E;
    }
    return row;
}

unsigned defaultJobs() {
#ifdef GASORT_THREADS
    // hardware_concurrency may return 0 when it cannot tell, so max keeps at least one thread.
    return std::max(1u, std::thread::hardware_concurrency());
#else
    return 1;
#endif
}

std::vector<BatchRow> runBatch(const std::vector<Action>& actions, std::uint32_t firstSeed,
                               std::uint32_t lastSeed, unsigned jobs, char decimalSeparator,
                               const Shard& shard) {
    std::vector<BatchRow> rows;
    OrderedRuns runs;
    // The seed count is taken in 64 bits, so seeds 0 through UINT32_MAX give 2^32 runs without
    // wrapping. shard.share turns that into this shard's count, and shard.job maps each k to a
    // seed offset.
    runs.end = shard.share(std::uint64_t(lastSeed) - firstSeed + 1);
    runs.threads = jobs;
    runs.run = [&](std::uint64_t k) {
        return runSeed(actions, static_cast<std::uint32_t>(firstSeed + shard.job(k)),
                       decimalSeparator);
    };
    runs.take = [&](std::uint64_t, const BatchRow& row) { rows.push_back(row); };
    runOrdered(runs);
    return rows;
}

std::string batchRowText(const BatchRow& row) {
    std::ostringstream out;
    // Empty optionals leave their fields empty. Seed 7 with 120 cycles, none at 0, best 3, count
    // 50 and no errors gives "7,120,,3,50,0,".
    out << row.seed << "," << row.cycles << ",";
    if (row.firstCycleBest0) out << *row.firstCycleBest0;
    out << ",";
    if (row.finalBest) out << *row.finalBest;
    out << "," << row.finalCount << "," << row.errors << ",";
    // The error text goes through csvField, so a comma or quote in it cannot split the row.
    if (row.errors > 0) out << csvField(row.firstError);
    return out.str();
}

std::string batchTable(const std::vector<BatchRow>& rows) {
    std::string out = std::string(kBatchColumns) + "\n";
    for (const BatchRow& row : rows) out += batchRowText(row) + "\n";
    return out;
}

std::string unrecordedNotice(const std::vector<Action>& actions) {
    for (const Action& action : actions) {
        // An empty result means at least one Record action exists.
        if (action.kind == Action::Kind::Record) return {};
    }
    return "the script opens no record file (no 'record FILE' line), so no run writes a "
           "record line: cycles is 0 and first_cycle_best_0 empty in every row";
}

}  // namespace gasort
