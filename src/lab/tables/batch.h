#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lab/tables/shard.h"
#include "script/script.h"

namespace gasort {

// One run of a script with its own seed, told by the record lines it wrote.
struct BatchRow {
    std::uint32_t seed = 0;
    std::uint64_t cycles = 0;                      // record lines written
    std::optional<std::uint64_t> firstCycleBest0;  // first line whose best E is 0
    std::optional<std::int32_t> finalBest;         // smallest E of the final population
    std::int32_t finalCount = 0;                   // the final population size
    std::uint64_t errors = 0;  // errors that escaped a handler, record files not opened
    std::string firstError;    // the first of them
};

// Runs the script once with `seed`. Record files named in it get `tag` and "-seed<N>" before
// their extension, so that runs never share a file.
BatchRow runSeed(std::vector<Action> actions, std::uint32_t seed, char decimalSeparator,
                 const std::string& tag = {});

// The threads a batch runs on unless told: one per processor.
unsigned defaultJobs();

// Runs the script once per seed of the shard's share, on `jobs` threads, in the order of the
// seeds. (The command writes each row as it comes instead of keeping them.)
std::vector<BatchRow> runBatch(const std::vector<Action>& actions, std::uint32_t firstSeed,
                               std::uint32_t lastSeed, unsigned jobs, char decimalSeparator,
                               const Shard& shard = {});

// The columns of a batch row, their header, and the CSV table: the header and a row per run.
// Tables of older versions end with the outcome columns and lack the trouble columns.
constexpr const char* kOutcomeColumns = "seed,cycles,first_cycle_best_0,final_best,final_count";
constexpr const char* kTroubleColumns = "errors,first_error";
constexpr const char* kBatchColumns =
    "seed,cycles,first_cycle_best_0,final_best,final_count,errors,first_error";
std::string batchRowText(const BatchRow& row);
std::string batchTable(const std::vector<BatchRow>& rows);

// Why a table's cycle columns are empty when the script never opens a record file, or nothing.
std::string unrecordedNotice(const std::vector<Action>& actions);

// "run.csv" for seed 7 becomes "run-seed7.csv"; with the tag "-force2" "run-force2-seed7.csv".
std::string seededName(const std::string& name, std::uint32_t seed, const std::string& tag = {});

}  // namespace gasort
