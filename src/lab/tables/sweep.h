#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lab/tables/batch.h"
#include "lab/tables/shard.h"
#include "script/script.h"

namespace gasort {

// The most values of one name and the most points of a grid.
constexpr std::size_t kMostValues = 10000;

// The values of one placeholder, in the order of the grid (ascending).
struct Vary {
    std::string name;
    std::vector<std::string> values;
};

// Reads "NAME=V1,V2,..." or "NAME=FROM:TO:STEP" (decimal numbers). Numbers are kept in their
// one spelling (1.10 is 1.1); a value that starts like a number must be a plain decimal.
// Returns what is wrong, or nothing.
std::string parseVary(const std::string& text, Vary& vary);

// One point of the grid: a value per varied name and the script with them put in.
struct SweepPoint {
    std::vector<std::string> values;
    std::vector<Action> actions;
    std::string tag;  // "-force1.5-intensity60", for the names of its record files
};

// Builds every point of the grid from a script with ${NAME} placeholders, the first name's
// values outermost. Returns what is wrong, before anything runs, or nothing: a placeholder
// without values, values without a placeholder, a script line that cannot be read at some
// point, or a value that the control it goes to cannot take.
std::string buildSweep(const std::string& script, const std::vector<Vary>& varies,
                       char decimalSeparator, std::vector<SweepPoint>& points);
// The decimal separator a sweep's script names on its "decimal-separator" line, if it does.
std::optional<char> sweepSeparator(const std::string& script);

struct SweepRow {
    const SweepPoint* point;
    BatchRow run;
};

// Runs every point for every seed of the shard's share, on `jobs` threads; the rows are in
// the order of the grid, then of the seeds. (The command writes each row as it comes instead
// of keeping them.)
std::vector<SweepRow> runSweep(const std::vector<SweepPoint>& points, std::uint32_t firstSeed,
                               std::uint32_t lastSeed, unsigned jobs, char decimalSeparator,
                               const Shard& shard = {});
// The run `job` of a sweep's whole table (the first point's seeds first): its point and seed.
struct SweepJob {
    const SweepPoint& point;
    std::uint32_t seed;
};
SweepJob sweepJob(const std::vector<SweepPoint>& points, std::uint32_t firstSeed,
                  std::uint32_t lastSeed, std::uint64_t job);

// The CSV table: a header with the varied names, then a row per point and seed.
std::string sweepTable(const std::vector<Vary>& varies, const std::vector<SweepRow>& rows);

}  // namespace gasort
