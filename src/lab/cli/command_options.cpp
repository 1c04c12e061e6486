#include "lab/cli/command_options.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <clocale>
#include <sstream>

#include "lab/cli/arguments.h"
#include "lab/files/input_file.h"
#include "lab/tables/batch.h"
#include "lab/tables/sweep_table.h"
#include "lab/text/lab_error.h"
#include "lab/text/visible_text.h"

namespace gasort {

void addRunOptions(CLI::App& command, RunOptions& options, bool seeded) {
    command.add_option("SCRIPT", options.script, "the action script")->required()->type_name("");
    options.seeded = seeded;
    options.separatorGiven =
        command
            .add_option("--decimal-separator", options.separator,
                        "the decimal separator of the record files, . or , (default: the "
                        "locale's)")
            ->type_name("C");
    if (!seeded) return;
    command
        .add_option("--seeds", options.seeds,
                    "the seeds, A to B, at most " + std::to_string(kMaxSeeds) +
                        "; each replaces the program's seed 0 for its run")
        ->required()
        ->type_name("A-B");
    options.jobsGiven =
        command
            .add_option("--jobs", options.jobs,
                        "threads, 1 to " + std::to_string(kMaxJobs) + " (default: all cores)")
            ->type_name("N");
    options.shardGiven =
        command
            .add_option("--shard", options.shard,
                        "only every N-th run from the K-th (N at most " +
                            std::to_string(kMostShards) + "); merge joins the shards")
            ->type_name("K/N");
}

RunSettings readRunOptions(const RunOptions& options) {
    RunSettings settings;
    std::string error;
    const auto given = [](const CLI::Option* option) {
        return option != nullptr && option->count() > 0;
    };
    if (!given(options.separatorGiven)) {
        settings.separator = localeSeparator();
    } else if (!readDecimalSeparator(options.separator, settings.separator, error)) {
        throw LabError(error);
    }
    if (options.seeded && !readSeeds(options.seeds, settings.firstSeed, settings.lastSeed, error)) {
        throw LabError(error);
    }
    settings.jobs = defaultJobs();
    if (given(options.jobsGiven) && !readJobs(options.jobs, settings.jobs, error)) {
        throw LabError(error);
    }
    if (given(options.shardGiven)) {
        const std::string problem = parseShard(options.shard, settings.shard);
        if (!problem.empty()) throw LabError(problem);
    }
    return settings;
}

char localeSeparator() {
    std::setlocale(LC_NUMERIC, "");
    const char* point = std::localeconv()->decimal_point;
    // A record is read back with "." or ","; any other separator of a locale gives ".".
    const char separator = point != nullptr && point[0] == ',' && point[1] == '\0' ? ',' : '.';
    std::setlocale(LC_NUMERIC, "C");
    return separator;
}

std::string readInput(const std::string& file, const std::string& what) {
    InputFile input(file, what);
    std::ostringstream text;
    text << input.stream().rdbuf();
    if (input.stream().bad()) throw LabError("cannot read " + what + " " + input.shownName());
    return text.str();
}

std::vector<Action> loadScript(const std::string& file) {
    return parseScriptText(readInput(file, "the script"), file);
}

std::vector<Action> parseScriptText(const std::string& text, const std::string& file) {
    std::istringstream in(text);
    std::vector<Action> actions;
    std::string error;
    if (!parseScript(in, actions, error)) throw LabError(visible(file) + ": " + error);
    return actions;
}

std::string shardText(const Shard& shard) {
    return shard.count > 1
               ? " (shard " + std::to_string(shard.index) + "/" + std::to_string(shard.count) + ")"
               : "";
}

std::string shardLine(const Shard& shard, const std::string& identity, std::uint64_t rows,
                      std::uint64_t totalRows) {
    if (shard.count <= 1) return {};
    return shardMarkLine({runId(identity), shard.index, shard.count, rows, totalRows}) + "\n";
}

std::int64_t nowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double secondsSince(std::int64_t startNanoseconds) {
    return static_cast<double>(nowNanoseconds() - startNanoseconds) / 1e9;
}

}  // namespace gasort
