// gasort-lab run: one script against a freshly started program.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "lab/cli/command_options.h"
#include "lab/cli/commands.h"
#include "lab/files/standard_output.h"
#include "script/runner.h"

namespace gasort {

namespace {

// Appended to run's footer after the description of what the command does.
constexpr const char* kRunHelp =
    "Script lines (one action each; blank lines and lines starting with # are skipped):\n"
    "  click NAME          a button, by component name (Button1) or caption (\"Mix_it\")\n"
    "  type NAME TEXT      type into a spin box and leave it\n"
    "  step NAME +N|-N     click a spin box's arrow N times\n"
    "  tick NAME | untick NAME\n"
    "  move NAME POS       move a track bar\n"
    "  record FILE         the record button: opens FILE (.csv added to a name without\n"
    "                      extension) when no record file is open; given again, it closes\n"
    "                      the open file (FILE is then not used)\n"
    "  record cancel       the record button; an opening dialog is cancelled\n"
    "  dump                print the state\n"
    "  close               close the window; later lines do not run\n"
    "  decimal-separator . | ,   the separator the script's decimals and record files are\n"
    "                      written with, before the first action (--decimal-separator wins)\n"
    "gasort-lab controls lists every name a script can use.\n"
    "What is printed:\n"
    "  MESSAGE: TEXT       a message box the program showed\n"
    "  ERROR: TEXT         an error that escaped a handler (the script goes on, as OK would)\n"
    "  a dump, one item per line, ending with END:\n"
    "    POCET N           the population size\n"
    "    ELITISM 0|1       the elite slot in use\n"
    "    DO_CSV 0|1        a record file open\n"
    "    OUTPUTS N         32-bit outputs drawn from the generator so far\n"
    "    SpinEditK V MIN MAX   each integer spin box: value and bounds (K = 1 to 8)\n"
    "    FloatSpinEdit1 V  the force, two decimals with '.'\n"
    "    CheckBoxK 0|1     each check box (K = 1 to 3)\n"
    "    TrackBarK P       each track bar's position (K = 1, 2)\n"
    "    Label6 TEXT, Label7 TEXT   the two labels as shown\n"
    "    AI D0 ... D10 E C the record in slot I (0, the elite slot, to POCET): eleven D\n"
    "                      values, the penalty E and the colour code C (six hex digits,\n"
    "                      blue first)\n"
    "    VIEW EMPTY        the strip was never drawn, or per drawn column:\n"
    "    VIEW K G0 ... G9 E C  its slot K, genes, penalty as shown (at most 99), colour";

}  // namespace

// The options live in a shared_ptr so the callback sees the values CLI11 stored.
void addRunCommand(CLI::App& lab) {
    auto run = std::make_shared<RunOptions>();
    CLI::App* command =
        lab.add_subcommand("run", "replays an action script and prints what it shows");
    // false: run registers only the script and --decimal-separator, none of the seeded options.
    addRunOptions(*command, *run, false);
    command->footer(
        "Runs an action script against a freshly started program, through the same handlers\n"
        "and rules as the window, and prints what its dump lines, messages and errors show.\n" +
        std::string(kRunHelp));
    command->callback([run] {
        // The whole script is parsed first, so a bad line stops the command before any action
        // runs.
        const std::vector<Action> actions = loadScript(run->script);
        // An explicit --decimal-separator wins over the script's line, which wins over the locale.
        const RunOptions options = withDefaults(*run, scriptSeparator(actions));
        // The actuator and runScript are both given std::cout, so everything they print shares one
        // stream.
        FormActuator actuator(0, options.separator, &std::cout);
        runScript(actions, actuator, std::cout);
        finishOut();
    });
}

}  // namespace gasort
