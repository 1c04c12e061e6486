#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lab/cli/option_values.h"
#include "lab/tables/shard.h"
#include "script/script.h"

namespace CLI {
class App;
}  // namespace CLI

namespace gasort {

// The script and the options that run, batch and sweep share, checked and converted by the
// command line as it reads them. An option given with an empty value is an error, not the
// default.
struct RunOptions {
    std::string script;
    char separator = '\0';  // '\0' until given: the locale's
    SeedRange seeds;
    unsigned jobs = 0;  // 0 until given: one per processor
    Shard shard;
    std::string resume;  // the table of an interrupted run to finish
    bool quiet = false;  // no progress on stderr
};

// Adds the script argument and --decimal-separator, and for batch and sweep (`seeded`)
// --seeds, --jobs, --shard, --resume and --quiet.
void addRunOptions(CLI::App& command, RunOptions& options, bool seeded);
// The options with the defaults of those not given: the decimal separator the script names,
// else the locale's.
RunOptions withDefaults(RunOptions options, std::optional<char> scriptSeparator = std::nullopt);

// The decimal separator of the user's locale, as far as a record file can be read back
// with it: "," or else ".".
char localeSeparator();

// Reads and parses a script; throws LabError with the file and the line.
std::vector<Action> loadScript(const std::string& file);
// Parses a script's text read from `file`.
std::vector<Action> parseScriptText(const std::string& text, const std::string& file);
// The whole text of an input, read through InputFile.
std::string readInput(const std::string& file, const std::string& what);

// "(shard 2/4)" for the terminal, or nothing for an unsharded run.
std::string shardText(const Shard& shard);
// The line a shard's table starts with, or nothing for an unsharded run.
std::string shardLine(const Shard& shard, const std::string& identity, std::uint64_t rows,
                      std::uint64_t totalRows);

// Seconds since a start, for the time a batch or sweep took.
double secondsSince(std::int64_t startNanoseconds);
std::int64_t nowNanoseconds();

}  // namespace gasort
