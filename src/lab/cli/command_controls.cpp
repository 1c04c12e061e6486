// gasort-lab controls: every control a script can name.
#include <CLI/CLI.hpp>
#include <memory>

#include "lab/cli/commands.h"
#include "lab/cli/control_list.h"
#include "lab/files/standard_output.h"
#include "window/purpose_table.h"

namespace gasort {

// The flag lives in a shared_ptr so the callback sees the value set during parsing.
void addControlsCommand(CLI::App& lab) {
    CLI::App* command = lab.add_subcommand("controls", "lists the controls a script can name");
    command->footer(
        "Lists every control a script can name: component name, caption as shown, kind,\n"
        "range and start value, the script lines that act on it, and what it is for.\n"
        "--markdown prints the controls and what they are for as the README's table.");
    auto markdown = std::make_shared<bool>(false);
    command->add_flag("--markdown", *markdown, "prints the README's table of the controls");
    command->callback([markdown] {
        // --markdown selects the README's table of what each control is for; otherwise the full
        // listing is printed.
        writeOut(*markdown ? purposeTableMarkdown() : controlsListing());
        finishOut();
    });
}

}  // namespace gasort
