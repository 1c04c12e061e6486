#pragma once

namespace gasort {

// What batch and sweep do when stopped, and how to finish them, for their help.
constexpr const char* kLongRunsHelp =
    "SIGINT (Ctrl+C) or SIGTERM (a cluster's time limit) starts no more runs, lets the\n"
    "running ones end and exits with 130 or 143; the table then holds every run that\n"
    "ended, in order (a second signal ends at once). Given that table, --resume writes\n"
    "its rows again and runs only the rest: the table becomes the one an uninterrupted\n"
    "run writes. On a terminal, the progress is one line redrawn in place; elsewhere a\n"
    "line at every tenth of the runs; --quiet shows none.\n";

// The columns of the tables of batch and sweep, for their help.
constexpr const char* kTableColumnsHelp =
    "Columns, one row per run:\n"
    "  seed                the run's seed (the program's own is 0)\n"
    "  cycles              record lines the run wrote (cycles of do_Roulette and do_T while a\n"
    "                      record file is open: a script without 'record FILE' records none)\n"
    "  first_cycle_best_0  the first record line whose best E is 0, counted from 1; empty\n"
    "                      when no line reached 0\n"
    "  final_best          the smallest E of the final population; empty when it is empty\n"
    "  final_count         the final population size\n"
    "  errors              errors that escaped a handler (as \"Invalid floating point\n"
    "                      operation\") and record files that could not be opened or written\n"
    "  first_error         the first of them; empty without errors\n"
    "A sharded run's table starts with a line '# shard K/N of run ID: R of T runs' that merge\n"
    "checks.";

}  // namespace gasort
