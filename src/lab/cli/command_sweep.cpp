// gasort-lab sweep: a script with placeholders over a grid of values and many seeds.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "lab/cli/command_options.h"
#include "lab/cli/commands.h"
#include "lab/cli/table_command.h"
#include "lab/cli/table_help.h"
#include "lab/tables/sweep.h"
#include "lab/text/lab_error.h"
#include "runtime/visible_text.h"

namespace gasort {

namespace {

// The help around the limits of a grid, which come from kMostValues.
constexpr const char* kSweepHelpStart =
    "The script holds placeholders ${NAME} (type FloatSpinEdit1 ${force}); each --vary gives\n"
    "one name's values as a list V1,V2,... or as FROM:TO:STEP, at most ";
constexpr const char* kSweepHelpEnd =
    " points per grid. Numbers are plain decimals (1.1, not 1.1e0), written with a\n"
    "point and typed with the run's decimal separator; each has one spelling everywhere\n"
    "(1.10 is 1.1). Points run in ascending order of the first name's values, then the\n"
    "second's, and so on. Record files named in the script get the point and the seed in\n"
    "their names (run.csv: run-force1.5-intensity60-seed7.csv).\n"
    "Before anything runs, the sweep stops with exit code 2 on a placeholder without\n"
    "values, values without a placeholder, or a value that its control cannot take as it\n"
    "stands (outside the control's range, or rounded or refused by it).\n";

// Puts the value of kMostValues into the help in two places, as the most values one name takes and
// the most points one grid holds, and joins kSweepHelpStart and kSweepHelpEnd around them.
std::string sweepHelp() {
    const std::string most = std::to_string(kMostValues);
    return kSweepHelpStart + most + " values per name\nand " + most + kSweepHelpEnd;
}

// Holds what the command line fills in. It is shared through a shared_ptr, so the callback reads
// the same object the options were bound to, after parsing.
struct Sweep {
    RunOptions options;
    std::vector<std::string> varies;
};

// Builds the text of everything that decides the sweep's rows, for the shard line: the script,
// each vary's name and values in the given order (each value followed by a comma, so force=1.5,2
// gives "force=1.5,2,\n"), the seed range as "first-last", and the separator.
std::string identityOf(const std::string& script, const std::vector<Vary>& varies,
                       const RunOptions& s) {
    std::string identity = "sweep\n" + script + "\n";
    for (const Vary& vary : varies) {
        identity += vary.name + "=";
        for (const std::string& value : vary.values) identity += value + ",";
        identity += "\n";
    }
    return identity + std::to_string(s.seeds.first) + "-" + std::to_string(s.seeds.last) + "\n" +
           s.separator;
}

}  // namespace

void addSweepCommand(CLI::App& lab) {
    auto sweep = std::make_shared<Sweep>();
    CLI::App* command = lab.add_subcommand(
        "sweep", "runs a script over a grid of values and seeds, a CSV row each");
    addRunOptions(*command, sweep->options, true);
    // Each --vary given on the command line adds one entry to `varies`. At least one is needed.
    command
        ->add_option("--vary", sweep->varies,
                     "one placeholder's values: NAME=V1,V2,... or NAME=FROM:TO:STEP")
        ->required()
        ->type_name("NAME=VALUES");
    command->footer(
        "Runs the script for every point of a grid of values and every seed, and prints CSV\n"
        "on stdout: a header and a row per point and seed, the varied values, then the\n"
        "columns of a batch, each row as soon as it and the rows before it are done.\n"
        "Progress, a summary and the time taken go to stderr.\n" +
        sweepHelp() + kLongRunsHelp + kTableColumnsHelp);
    command->callback([sweep] {
        // Every --vary is parsed before the script is read, so a malformed one ends the command
        // with LabError before any file is opened.
        std::vector<Vary> varies;
        for (const std::string& text : sweep->varies) {
            Vary vary;
            if (const std::string problem = parseVary(text, vary); !problem.empty()) {
                throw LabError(problem);
            }
            varies.push_back(vary);
        }
        const std::string script = readInput(sweep->options.script, "the script");
        // Fills in the defaults for the options not given, with sweepSeparator's reading of the
        // script passed in for the separator.
        const RunOptions s = withDefaults(sweep->options, sweepSeparator(script));
        std::vector<SweepPoint> points;
        if (const std::string problem = buildSweep(script, varies, s.separator, points);
            !problem.empty()) {
            // The problem is prefixed with the script's shown name, so the message says which
            // script it came from.
            throw LabError(visible(s.script) + ": " + problem);
        }
        // Only the first point's actions are checked, and the notice is printed once for the whole
        // sweep.
        if (const std::string notice = unrecordedNotice(points.front().actions); !notice.empty()) {
            std::cerr << "sweep: " << notice << "\n";
        }
        const std::int64_t start = nowNanoseconds();
        TableCommand table;
        table.command = "sweep";
        table.identity = identityOf(script, varies, s);
        for (const Vary& vary : varies) table.names.push_back(vary.name);
        // Counts the runs of the whole, unsharded table: 3 points with seeds 1-10 give 30.
        table.total = points.size() * s.seeds.count();
        // Maps an index of the whole table to its point and seed. The lambdas below capture
        // `points` and `s` by reference, which holds because writeTable uses them only before this
        // callback returns.
        const auto job = [&](std::uint64_t whole) {
            return sweepJob(points, s.seeds.first, s.seeds.last, whole);
        };
        table.seed = [&](std::uint64_t whole) { return job(whole).seed; };
        table.point = [&](std::uint64_t whole) { return job(whole).point.values; };
        table.run = [&](std::uint64_t whole) {
            const SweepJob run = job(whole);
            return runSeed(run.point.actions, run.seed, s.separator, run.point.tag);
        };
        // Writes the header and rows on stdout, resuming and sharding as the options say.
        const TableWritten written = writeTable(table, s);
        std::cerr << written.tally.summary() << "sweep: " << points.size() << " points, "
                  << written.rows << " runs" << shardText(s.shard) << " in " << secondsSince(start)
                  << " s\n";
        // The summary is printed first. This then throws with exit code 128 plus the signal if a
        // signal stopped the run.
        reportInterruption("sweep", written);
    });
}

}  // namespace gasort
