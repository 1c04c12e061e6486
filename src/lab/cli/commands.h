#pragma once

namespace CLI {
class App;
}

namespace gasort {

// Each command of gasort-lab adds itself, its options and its help to the program's parser;
// its callback does the work and throws LabError on bad input.
void addRunCommand(CLI::App& lab);
void addBatchCommand(CLI::App& lab);
void addSweepCommand(CLI::App& lab);
void addSummaryCommand(CLI::App& lab);
void addMergeCommand(CLI::App& lab);
void addChartCommand(CLI::App& lab);
void addControlsCommand(CLI::App& lab);

}  // namespace gasort
