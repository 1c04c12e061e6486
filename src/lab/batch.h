#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lab/script.h"

namespace gasort {

// One run of a script with its own seed, told by the record lines it wrote.
struct BatchRow {
    std::uint32_t seed = 0;
    std::uint64_t cycles = 0;                      // record lines written
    std::optional<std::uint64_t> firstCycleBest0;  // first line whose best E is 0
    std::optional<std::int32_t> finalBest;         // smallest E of the final population
    std::int32_t finalCount = 0;                   // the final population size
    double seconds = 0;
};

// Runs the script once per seed, on `jobs` threads. Record files named in the script get
// "-seed<N>" before their extension, so that runs never share a file.
std::vector<BatchRow> runBatch(const std::vector<Action>& actions, std::uint32_t firstSeed,
                               std::uint32_t lastSeed, unsigned jobs, char decimalSeparator);

// The CSV table: a header, a row per seed, and a closing summary line.
std::string batchTable(const std::vector<BatchRow>& rows);

// "run.csv" for seed 7 becomes "run-seed7.csv".
std::string seededName(const std::string& name, std::uint32_t seed);

}  // namespace gasort
