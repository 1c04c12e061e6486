// gasort-lab merge: the tables of a run's shards as the table of the unsharded run.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "lab/cli/commands.h"
#include "lab/files/standard_output.h"
#include "lab/tables/merge.h"

namespace gasort {

// The file list lives in a shared_ptr so the callback reads what the parser collected.
void addMergeCommand(CLI::App& lab) {
    auto tables = std::make_shared<std::vector<std::string>>();
    CLI::App* command = lab.add_subcommand("merge", "puts the tables of a run's shards together");
    command->footer(
        "Reads the tables of the shards of one batch or sweep (in any order, or concatenated\n"
        "into one file) and prints one table with their rows in the order of the unsharded\n"
        "run. Each shard's table starts with a line '# shard K/N of run ID: R of T runs';\n"
        "merge refuses a shard that is missing, given twice, cut short or of another run,\n"
        "and a point and seed given twice. The tables are merged as they are read: their\n"
        "length costs time, not memory.");
    command->add_option("TABLE", *tables, "the shards' tables")->required()->type_name("");
    command->callback([tables] {
        std::string warning;
        // Merged text goes out through writeOut while the tables are read; the warning is printed
        // only after the output is finished, so it never lands inside the table.
        mergeTables(*tables, writeOut, warning);
        finishOut();
        if (!warning.empty()) std::cerr << "merge: warning: " << warning << "\n";
    });
}

}  // namespace gasort
