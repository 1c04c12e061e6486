/*
 * Runs one script once per seed and reduces each run to a row, which batchTable prints as CSV with
 * a summary line. runBatch hands seed indices to threads through an atomic counter. runOne renames
 * the script's record files for its seed, runs the script, then reads back the files the actuator
 * closed and the final population.
 */
#include "lab/batch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "lab/runner.h"
#include "record/record_line.h"

namespace gasort {

std::string seededName(const std::string& name, std::uint32_t seed) {
    const std::filesystem::path path(name);
    std::filesystem::path seeded = path;
    // Only the file name changes, so any directory is kept: dir/run.csv for seed 3 becomes
    // dir/run-seed3.csv.
    seeded.replace_filename(path.stem().string() + "-seed" + std::to_string(seed) +
                            path.extension().string());
    return seeded.string();
}

namespace {

// Adds the lines of a closed record file to the row.
void countLines(const std::string& file, BatchRow& row) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // Every line counts as a cycle, even one that does not parse, and a trailing carriage
        // return is dropped so CRLF files read the same.
        ++row.cycles;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        CycleRecord cycle;
        const bool read = readRecordLine(line, cycle).empty();
        // An empty message from readRecordLine means the line was read. The count is taken after
        // the increment, so the first line is cycle 1.
        if (!row.firstCycleBest0 && read && cycle.best == 0) row.firstCycleBest0 = row.cycles;
    }
}

// The actions arrive by value, so renaming record files here never touches the script that the
// other threads share.
BatchRow runOne(std::vector<Action> actions, std::uint32_t seed, char decimalSeparator) {
    const auto start = std::chrono::steady_clock::now();
    for (Action& action : actions) {
        if (action.kind == Action::Kind::Record) action.text = seededName(action.text, seed);
    }
    FormActuator actuator(seed, decimalSeparator, nullptr);
    std::ostringstream ignored;
    runScript(actions, actuator, ignored);
    BatchRow row;
    row.seed = seed;
    for (const std::string& file : actuator.closedFiles) countLines(file, row);
    const Store& store = actuator.form().store;
    row.finalCount = store.POCET;
    // finalBest stays empty when the final population is empty.
    for (int i = 1; i <= store.POCET; ++i) {
        if (!row.finalBest || store.A[i]->E < *row.finalBest) row.finalBest = store.A[i]->E;
    }
    row.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return row;
}

}  // namespace

std::vector<BatchRow> runBatch(const std::vector<Action>& actions, std::uint32_t firstSeed,
                               std::uint32_t lastSeed, unsigned jobs, char decimalSeparator) {
    const std::size_t count = lastSeed >= firstSeed ? lastSeed - firstSeed + 1 : 0;
    std::vector<BatchRow> rows(count);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // Each index leaves the atomic counter once, so every row is written by exactly one thread
        // and needs no lock.
        for (std::size_t i; (i = next++) < count;) {
            rows[i] = runOne(actions, firstSeed + static_cast<std::uint32_t>(i), decimalSeparator);
        }
    };
    std::vector<std::thread> threads;
    // This starts jobs - 1 extra threads, and the calling thread works as the last worker. A jobs
    // of 0 runs on this thread alone.
    for (unsigned j = 1; j < std::max(1u, jobs); ++j) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    return rows;
}

std::string batchTable(const std::vector<BatchRow>& rows) {
    std::ostringstream out;
    out << "seed,cycles,first_cycle_best_0,final_best,final_count,seconds\n";
    std::vector<std::uint64_t> firsts;
    for (const BatchRow& row : rows) {
        out << row.seed << "," << row.cycles << ",";
        if (row.firstCycleBest0) {
            out << *row.firstCycleBest0;
            firsts.push_back(*row.firstCycleBest0);
        }
        out << ",";
        if (row.finalBest) out << *row.finalBest;
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.3f", row.seconds);
        out << "," << row.finalCount << "," << seconds << "\n";
    }
    std::sort(firsts.begin(), firsts.end());
    out << "summary: " << rows.size() << " runs, " << firsts.size()
        << " reached 0, median first cycle ";
    if (firsts.empty()) {
        out << "none";
    } else if (firsts.size() % 2 == 1) {
        out << firsts[firsts.size() / 2];
    } else {
        out << (firsts[firsts.size() / 2 - 1] + firsts[firsts.size() / 2]) / 2.0;
    }
    out << "\n";
    return out.str();
}

}  // namespace gasort
