#include "lab/tables/batch.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#ifdef GASORT_THREADS
#include <thread>
#endif

#include "lab/tables/csv_fields.h"
#include "record/record_line.h"
#include "runtime/text_lines.h"
#include "runtime/visible_text.h"
#include "script/runner.h"

namespace gasort {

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
        ++row.cycles;
        CycleRecord cycle;
        const bool read = readRecordLine(line, cycle).empty();
        if (!row.firstCycleBest0 && read && cycle.best == 0) row.firstCycleBest0 = row.cycles;
    }
}

std::string median(std::vector<std::uint64_t> values) {
    if (values.empty()) return "none";
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    std::ostringstream out;
    if (values.size() % 2 == 1) {
        out << values[half];
    } else {
        out << (values[half - 1] + values[half]) / 2.0;
    }
    return out.str();
}

}  // namespace

BatchRow runSeed(std::vector<Action> actions, std::uint32_t seed, char decimalSeparator,
                 const std::string& tag) {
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
    for (int i = 1; i <= store.POCET; ++i) {
        if (!row.finalBest || store.A[i]->E < *row.finalBest) row.finalBest = store.A[i]->E;
    }
    return row;
}

void forEachJob(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i; (i = next++) < count;) job(i);
    };
#ifdef GASORT_THREADS
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < std::max(1u, threads) && t < count; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
#else
    (void)threads;
    work();
#endif
}

unsigned defaultJobs() {
#ifdef GASORT_THREADS
    return std::max(1u, std::thread::hardware_concurrency());
#else
    return 1;
#endif
}

std::vector<BatchRow> runBatch(const std::vector<Action>& actions, std::uint32_t firstSeed,
                               std::uint32_t lastSeed, unsigned jobs, char decimalSeparator,
                               const Shard& shard) {
    std::vector<std::uint32_t> seeds;
    for (std::uint64_t s = firstSeed; s <= lastSeed; ++s) {
        if (shard.takes(s - firstSeed)) seeds.push_back(static_cast<std::uint32_t>(s));
    }
    std::vector<BatchRow> rows(seeds.size());
    forEachJob(seeds.size(), jobs,
               [&](std::size_t i) { rows[i] = runSeed(actions, seeds[i], decimalSeparator); });
    return rows;
}

std::string batchRowText(const BatchRow& row) {
    std::ostringstream out;
    out << row.seed << "," << row.cycles << ",";
    if (row.firstCycleBest0) out << *row.firstCycleBest0;
    out << ",";
    if (row.finalBest) out << *row.finalBest;
    out << "," << row.finalCount << "," << row.errors << ",";
    if (row.errors > 0) out << csvField(row.firstError);
    return out.str();
}

std::string batchTable(const std::vector<BatchRow>& rows) {
    std::string out = std::string(kBatchColumns) + "\n";
    for (const BatchRow& row : rows) out += batchRowText(row) + "\n";
    return out;
}

std::string batchSummary(const std::vector<BatchRow>& rows) {
    std::vector<std::uint64_t> firsts;
    std::size_t troubled = 0;
    const BatchRow* firstTroubled = nullptr;
    for (const BatchRow& row : rows) {
        if (row.firstCycleBest0) firsts.push_back(*row.firstCycleBest0);
        if (row.errors == 0) continue;
        ++troubled;
        if (firstTroubled == nullptr) firstTroubled = &row;
    }
    std::string text = "summary: " + std::to_string(rows.size()) + " runs, " +
                       std::to_string(firsts.size()) + " reached 0, median first cycle " +
                       median(firsts) + ", " + std::to_string(troubled) + " with errors";
    if (firstTroubled != nullptr) {
        text += " (first: seed " + std::to_string(firstTroubled->seed) + ", " +
                visible(firstTroubled->firstError) + ")";
    }
    return text + "\n";
}

std::string unrecordedNotice(const std::vector<Action>& actions) {
    for (const Action& action : actions) {
        if (action.kind == Action::Kind::Record) return {};
    }
    return "the script opens no record file (no 'record FILE' line), so no run writes a "
           "record line: cycles is 0 and first_cycle_best_0 empty in every row";
}

}  // namespace gasort
