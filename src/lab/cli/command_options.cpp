/*
 * Puts the options shared by run, batch and sweep on a CLI11 command and fills in the defaults of
 * those not given. It also holds helpers these commands share: reading an input whole, parsing a
 * script with its file name in errors, shard text for the terminal and the table, and steady-clock
 * timing. Each option's text is validated by the lab's own reader before CLI11 converts it.
 * withDefaults must run after the script is parsed so the script's separator line can take effect.
 */
#include "lab/cli/command_options.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <clocale>
#include <sstream>

#include "lab/files/input_file.h"
#include "lab/tables/batch.h"
#include "lab/tables/sweep_table.h"
#include "lab/text/lab_error.h"
#include "runtime/visible_text.h"
#include "session/decimal_separator.h"

namespace gasort {

namespace {

// The command line checks an option's text with the lab's own reader of its value, and
// converts it to its type only once it is right.
template <typename Value>
CLI::Validator checkedBy(std::string (*read)(const std::string&, Value&)) {
    // The reader fills a throwaway value only to produce its message; an empty message accepts the
    // text, and CLI11 then converts it itself.
    return CLI::Validator(
        [read](std::string& text) {
            Value value{};
            return read(text, value);
        },
        "");
}

// Values converted by stream input, not taken for numbers or strings.
static_assert(CLI::detail::classify_object<SeedRange>::value ==
              CLI::detail::object_category::other);
static_assert(CLI::detail::classify_object<Shard>::value == CLI::detail::object_category::other);

}  // namespace

void addRunOptions(CLI::App& command, RunOptions& options, bool seeded) {
    command.add_option("SCRIPT", options.script, "the action script")->required()->type_name("");
    command
        .add_option("--decimal-separator", options.separator,
                    "the decimal separator of the record files, . or , (default: the script's "
                    "decimal-separator line, else the locale's)")
        ->check(checkedBy(readDecimalSeparator))
        ->type_name("C");
    // run stops here, with only a script and a separator: no seeds, threads, shards, resume or
    // quiet.
    if (!seeded) return;
    command
        .add_option("--seeds", options.seeds,
                    "the seeds, A to B, at most " + std::to_string(kMaxSeeds) +
                        "; each replaces the program's seed 0 for its run")
        ->required()
        ->check(checkedBy(readSeeds))
        ->type_name("A-B");
    command
        .add_option("--jobs", options.jobs,
                    "threads, 1 to " + std::to_string(kMaxJobs) + " (default: all cores)")
        ->check(checkedBy(readJobs))
        ->type_name("N");
    command
        .add_option("--shard", options.shard,
                    "only every N-th run from the K-th (N at most " + std::to_string(kMostShards) +
                        "); merge joins the shards")
        ->check(checkedBy(readShard))
        ->type_name("K/N");
    command
        .add_option("--resume", options.resume,
                    "the table of an interrupted run to finish: its rows are kept, the rest run")
        ->check(CLI::Validator(
            [](std::string& text) { return text.empty() ? "the file name is empty" : ""; }, ""))
        ->type_name("TABLE");
    command.add_flag("--quiet", options.quiet, "no progress on stderr");
}

RunOptions withDefaults(RunOptions options, std::optional<char> scriptSeparator) {
    // '\0' and 0 mean not given; the option wins, then the script's line, then the locale.
    if (options.separator == '\0') options.separator = scriptSeparator.value_or(localeSeparator());
    if (options.jobs == 0) options.jobs = defaultJobs();
    return options;
}

char localeSeparator() {
    // The user's locale is switched on only for this lookup; LC_NUMERIC is then set to "C", so
    // numbers written elsewhere use '.'.
    std::setlocale(LC_NUMERIC, "");
    const char* point = std::localeconv()->decimal_point;
    // A null decimal point is passed on as an empty string.
    const char separator = decimalSeparatorFor(point != nullptr ? point : "");
    std::setlocale(LC_NUMERIC, "C");
    return separator;
}

std::string readInput(const std::string& file, const std::string& what) {
    InputFile input(file, what);
    std::ostringstream text;
    text << input.stream().rdbuf();
    // Only bad() counts as a failure here; reaching the end of the input is normal.
    if (input.stream().bad()) throw LabError("cannot read " + what + " " + input.shownName());
    return text.str();
}

std::vector<Action> loadScript(const std::string& file) {
    return parseScriptText(readInput(file, "the script"), file);
}

std::vector<Action> parseScriptText(const std::string& text, const std::string& file) {
    std::istringstream in(text);
    std::vector<Action> actions;
    const std::string problem = parseScript(in, actions);
    // The problem is prefixed with the file name as visible() shows it.
    if (!problem.empty()) throw LabError(visible(file) + ": " + problem);
    return actions;
}

std::string shardText(const Shard& shard) {
    // An unsharded run (count 0 or 1) adds nothing; shard 2 of 4 gives " (shard 2/4)".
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
    // The steady clock never goes back, so differences are true durations, but its epoch is
    // arbitrary, so only differences mean anything.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double secondsSince(std::int64_t startNanoseconds) {
    // For example, starts 2,500,000,000 ns apart give 2.5.
    return static_cast<double>(nowNanoseconds() - startNanoseconds) / 1e9;
}

}  // namespace gasort
