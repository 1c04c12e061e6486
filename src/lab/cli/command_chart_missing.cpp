// gasort-lab chart in a build without Qt Gui and Svg: the command is known, and says why it
// cannot draw.
#include <CLI/CLI.hpp>

#include "lab/cli/commands.h"
#include "lab/text/lab_error.h"

namespace gasort {

void addChartCommand(CLI::App& lab) {
    CLI::App* command =
        lab.add_subcommand("chart", "draws records and sweep tables (not in this build)");
    command->allow_extras();
    command->callback([] {
        throw LabError(
            "chart: charts are not part of this build of gasort-lab (it was built without Qt "
            "Gui and Svg); every other command works");
    });
}

}  // namespace gasort
