// gasort-lab batch: one script for many seeds.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "lab/cli/command_options.h"
#include "lab/cli/commands.h"
#include "lab/cli/table_command.h"
#include "lab/cli/table_help.h"
#include "lab/tables/batch.h"

namespace gasort {

// The options live in a shared_ptr so the callback, which runs after parsing, still reaches the
// values CLI11 stored.
void addBatchCommand(CLI::App& lab) {
    auto batch = std::make_shared<RunOptions>();
    CLI::App* command = lab.add_subcommand("batch", "runs a script once per seed, a CSV row each");
    addRunOptions(*command, *batch, true);
    command->footer(
        "Runs the script once per seed from A to B on N threads and prints CSV on stdout, a\n"
        "header and a row per seed, each as soon as it and the rows before it are done;\n"
        "progress, a summary and the time taken go to stderr. Record files named in the\n"
        "script get -seed<N> before their extension.\n" +
        std::string(kLongRunsHelp) + kTableColumnsHelp);
    command->callback([batch] {
        const std::string script = readInput(batch->script, "the script");
        const std::vector<Action> actions = parseScriptText(script, batch->script);
        // Defaults are filled only after parsing, because the script's decimal-separator line
        // picks the separator when the option was not given.
        const RunOptions s = withDefaults(*batch, scriptSeparator(actions));
        if (const std::string notice = unrecordedNotice(actions); !notice.empty()) {
            std::cerr << "batch: " << notice << "\n";
        }
        const std::int64_t start = nowNanoseconds();
        TableCommand table;
        table.command = "batch";
        // The identity joins the script text, the seed range and the separator, so it differs
        // whenever any of them differs.
        table.identity = "batch\n" + script + "\n" + std::to_string(s.seeds.first) + "-" +
                         std::to_string(s.seeds.last) + "\n" + s.separator;
        table.total = s.seeds.count();
        // Jobs count from 0: with --seeds 5-9, job 0 runs seed 5 and job 4 runs seed 9.
        table.seed = [&](std::uint64_t job) {
            return static_cast<std::uint32_t>(s.seeds.first + job);
        };
        // A batch varies no names, so every row's point is empty.
        table.point = [](std::uint64_t) { return std::vector<std::string>(); };
        // These lambdas capture s and table by reference, so they must not be used after this
        // callback returns.
        table.run = [&](std::uint64_t job) {
            return runSeed(actions, table.seed(job), s.separator);
        };
        const TableWritten written = writeTable(table, s);
        std::cerr << written.tally.summary() << "batch: " << written.rows << " runs"
                  << shardText(s.shard) << " in " << secondsSince(start) << " s\n";
        // The summary and timing are printed before any interruption is reported, so the rows
        // written so far are accounted for.
        reportInterruption("batch", written);
    });
}

}  // namespace gasort
