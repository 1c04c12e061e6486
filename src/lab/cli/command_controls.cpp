// gasort-lab controls: every control a script can name.
#include <CLI/CLI.hpp>

#include "lab/cli/commands.h"
#include "lab/cli/control_list.h"
#include "lab/files/standard_output.h"

namespace gasort {

void addControlsCommand(CLI::App& lab) {
    CLI::App* command = lab.add_subcommand("controls", "lists the controls a script can name");
    command->footer(
        "Lists every control a script can name: component name, caption as shown, kind,\n"
        "range and start value, the script lines that act on it, and what it is for.");
    command->callback([] {
        writeOut(controlsListing());
        finishOut();
    });
}

}  // namespace gasort
