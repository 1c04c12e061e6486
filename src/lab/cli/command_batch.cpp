// gasort-lab batch: one script for many seeds.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "lab/cli/command_options.h"
#include "lab/cli/commands.h"
#include "lab/cli/table_help.h"
#include "lab/files/standard_output.h"
#include "lab/tables/batch.h"

namespace gasort {

void addBatchCommand(CLI::App& lab) {
    auto batch = std::make_shared<RunOptions>();
    CLI::App* command = lab.add_subcommand("batch", "runs a script once per seed, a CSV row each");
    addRunOptions(*command, *batch, true);
    command->footer(
        "Runs the script once per seed from A to B on N threads and prints CSV on stdout, a\n"
        "header and a row per seed; a summary and the time taken go to stderr. Record files\n"
        "named in the script get -seed<N> before their extension.\n" +
        std::string(kTableColumnsHelp));
    command->callback([batch] {
        const RunOptions s = withDefaults(*batch);
        const std::string script = readInput(s.script, "the script");
        const std::vector<Action> actions = parseScriptText(script, s.script);
        if (const std::string notice = unrecordedNotice(actions); !notice.empty()) {
            std::cerr << "batch: " << notice << "\n";
        }
        const std::int64_t start = nowNanoseconds();
        const auto rows =
            runBatch(actions, s.seeds.first, s.seeds.last, s.jobs, s.separator, s.shard);
        const std::string identity = "batch\n" + script + "\n" + std::to_string(s.seeds.first) +
                                     "-" + std::to_string(s.seeds.last) + "\n" + s.separator;
        writeOut(shardLine(s.shard, identity, rows.size(), s.seeds.count()) + batchTable(rows));
        finishOut();
        std::cerr << batchSummary(rows) << "batch: " << rows.size() << " runs" << shardText(s.shard)
                  << " in " << secondsSince(start) << " s\n";
    });
}

}  // namespace gasort
