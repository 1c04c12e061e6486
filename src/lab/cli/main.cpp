// gasort-lab: replays action scripts headless, runs batches and sweeps of seeds, merges and
// summarizes their tables, charts record files and tables.
#include <CLI/CLI.hpp>
#include <cstring>
#include <iostream>

#include "lab/cli/commands.h"
#include "lab/text/lab_error.h"
#include "runtime/visible_text.h"
#include "script/nearest_names.h"

namespace {

constexpr const char* kUsageFooter =
    "Run gasort-lab COMMAND --help for a command's options and what its output means.\n"
    "Exit status: 0 when the command ran, 2 on bad input or a file that cannot be read or\n"
    "written, with the reason on stderr; 130 or 143 when SIGINT or SIGTERM stopped a batch\n"
    "or sweep, whose table then holds every run that ended.";

int fail(const std::string& message, int code = 2) {
    std::cerr << "gasort-lab: " << gasort::visible(message) << "\n";
    return code;
}

// The command the user typed, when it is none of the known ones.
std::string unknownCommand(CLI::App& lab, int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') return {};
    std::vector<std::string> names;
    for (const CLI::App* command : lab.get_subcommands({})) names.push_back(command->get_name());
    for (const std::string& name : names) {
        if (name == argv[1]) return {};
    }
    const std::vector<std::string> near = gasort::nearestNames(argv[1], names);
    std::string hint;
    for (const std::string& name : near) hint += (hint.empty() ? "" : " or ") + name;
    return "unknown command '" + std::string(argv[1]) + "'" +
           (hint.empty() ? "" : " (did you mean " + hint + "?)") +
           "; gasort-lab --help lists the commands";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App lab(
        "gasort-lab: replays gasort sessions headless, runs them for many seeds and\n"
        "settings, summarizes, merges and charts what they recorded.",
        "gasort-lab");
    lab.require_subcommand(1);
    lab.footer(kUsageFooter);
    lab.failure_message(CLI::FailureMessage::simple);
    lab.get_formatter()->column_width(16);
    gasort::addRunCommand(lab);
    gasort::addBatchCommand(lab);
    gasort::addSweepCommand(lab);
    gasort::addSummaryCommand(lab);
    gasort::addMergeCommand(lab);
    gasort::addChartCommand(lab);
    gasort::addControlsCommand(lab);

    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << "gasort-lab " GASORT_VERSION "\n";
        return std::cout.flush() ? 0 : fail("cannot write the standard output");
    }
    if (argc < 2) {
        std::cerr << lab.help();
        return 2;
    }
    if (const std::string unknown = unknownCommand(lab, argc, argv); !unknown.empty()) {
        return fail(unknown);
    }
    try {
        lab.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << lab.help();
        return std::cout.flush() ? 0 : fail("cannot write the standard output");
    } catch (const CLI::ValidationError& e) {
        // An option's value is wrong: the message names the option and why.
        return fail(e.what());
    } catch (const CLI::ParseError& e) {
        const auto chosen = lab.get_subcommands();
        const std::string command = chosen.empty() ? "" : chosen.front()->get_name();
        return fail((command.empty() ? "" : command + ": ") + e.what() + " (gasort-lab " +
                    (command.empty() ? "" : command + " ") + "--help lists the options)");
    } catch (const gasort::LabError& e) {
        return fail(e.what(), e.exitCode());
    } catch (const std::exception& e) {
        // Nothing the lab throws itself should come here; if it does, it still ends as a
        // clear failure rather than an abort.
        return fail(std::string("unexpected error: ") + e.what());
    }
    return 0;
}
