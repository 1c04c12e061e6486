// gasort-lab summary: what the runs of each point of a sweep came to.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "lab/cli/commands.h"
#include "lab/files/input_file.h"
#include "lab/files/standard_output.h"
#include "lab/tables/summary.h"

namespace gasort {

void addSummaryCommand(CLI::App& lab) {
    auto table = std::make_shared<std::string>();
    CLI::App* command =
        lab.add_subcommand("summary", "what the runs of each point of a table came to");
    command->footer(
        "Prints CSV per point of a sweep (or once for a batch): the varied values, runs,\n"
        "reached_0 (runs whose best E reached 0), share_0 (their share), first_cycle_q1,\n"
        "first_cycle_median, first_cycle_q3 (quartiles of first_cycle_best_0 over the runs\n"
        "that reached 0, interpolated between ranks), final_best_median and runs_with_errors\n"
        "(runs whose errors column is not 0). The table is read as a stream: its length costs\n"
        "time, not memory.");
    command->add_option("TABLE", *table, "the table of a batch or sweep (merge shards first)")
        ->required()
        ->type_name("");
    command->callback([table] {
        InputFile input(*table, "the table");
        TableReader reader(input.stream(), input.shownName());
        Summarizer summarizer;
        TableRow row;
        std::optional<ShardMark> shard;
        std::size_t recorded = 0, rows = 0;
        while (reader.next(row)) {
            summarizer.add(row);
            ++rows;
            recorded += row.run.cycles > 0 ? 1 : 0;
            if (reader.shard()) shard = reader.shard();
        }
        writeOut(summaryTable(reader.names(), summarizer.points()));
        finishOut();
        if (shard) {
            std::cerr << "summary: warning: " << input.shownName() << " holds shard "
                      << shard->index << "/" << shard->count << " of a run; merge all "
                      << shard->count << " shards for the whole\n";
        }
        if (rows > 0 && recorded == 0) {
            std::cerr << "summary: warning: no run wrote a record line (does the script open a "
                         "record file?), so reached_0 counts none\n";
        }
    });
}

}  // namespace gasort
