// gasort-lab: replays action scripts headless, runs batches of seeds, charts record files.
#include <QGuiApplication>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "lab/batch.h"
#include "lab/chart.h"
#include "lab/runner.h"
#include "lab/script.h"
#include "record/record_line.h"

namespace {

constexpr const char* kUsage =
    "usage: gasort-lab run SCRIPT [--decimal-separator C]\n"
    "       gasort-lab batch SCRIPT --seeds A-B [--jobs N] [--decimal-separator C]\n"
    "       gasort-lab chart RECORD [-o FILE.svg|FILE.png]\n"
    "       gasort-lab COMMAND --help\n"
    "       gasort-lab --version\n";

constexpr const char* kRunHelp =
    "gasort-lab run SCRIPT [--decimal-separator C]\n"
    "Runs an action script against a freshly started program, through the same handlers and\n"
    "rules as the window, and prints what its dump lines, messages and errors show.\n"
    "Script lines (one action each; blank lines and lines starting with # are skipped):\n"
    "  click NAME          a button, by component name (Button1) or caption (\"Mix_it\")\n"
    "  type NAME TEXT      type into a spin box and leave it\n"
    "  step NAME +N|-N     click a spin box's arrow N times\n"
    "  tick NAME | untick NAME\n"
    "  move NAME POS       move a track bar\n"
    "  record FILE         the record button; an opening dialog answers FILE (.csv added)\n"
    "  record cancel       the record button; an opening dialog is cancelled\n"
    "  dump                print the state\n"
    "  close               close the window; later lines do not run\n"
    "--decimal-separator C  the separator of the record file (default: the locale's)\n";

constexpr const char* kBatchHelp =
    "gasort-lab batch SCRIPT --seeds A-B [--jobs N] [--decimal-separator C]\n"
    "Runs the script once per seed from A to B (the seed replaces 0 for that run) on N\n"
    "threads (default: all cores) and prints CSV: seed,cycles,first_cycle_best_0,final_best,\n"
    "final_count,seconds, then a summary line. Record files named in the script get\n"
    "-seed<N> before their extension.\n";

constexpr const char* kChartHelp =
    "gasort-lab chart RECORD [-o FILE.svg|FILE.png]\n"
    "Draws the best E, the mean with a band of one standard deviation and the best count of\n"
    "every line of a record file. Without -o the chart goes to RECORD with .svg.\n";

int fail(const std::string& message) {
    std::cerr << "gasort-lab: " << message << "\n";
    return 2;
}

char localeSeparator() {
    std::setlocale(LC_NUMERIC, "");
    const char* point = std::localeconv()->decimal_point;
    const char separator = point != nullptr && point[0] != '\0' ? point[0] : '.';
    std::setlocale(LC_NUMERIC, "C");
    return separator;
}

struct Options {
    std::string file;
    std::string output;
    char separator = 0;
    std::uint32_t firstSeed = 0;
    std::uint32_t lastSeed = 0;
    bool seeds = false;
    unsigned jobs = 0;
    bool help = false;
};

// Reads the options after the command; returns an error message or nothing.
std::string readOptions(int argc, char** argv, Options& o) {
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--decimal-separator") {
            if (!hasValue || std::strlen(argv[i + 1]) != 1)
                return "--decimal-separator needs one character";
            o.separator = argv[++i][0];
        } else if (arg == "--seeds") {
            unsigned long a = 0, b = 0;
            char extra = 0;
            if (!hasValue || std::sscanf(argv[i + 1], "%lu-%lu%c", &a, &b, &extra) != 2 || b < a ||
                b > 0xFFFFFFFFul) {
                return "--seeds needs A-B with A <= B";
            }
            o.firstSeed = static_cast<std::uint32_t>(a);
            o.lastSeed = static_cast<std::uint32_t>(b);
            o.seeds = true;
            ++i;
        } else if (arg == "--jobs") {
            if (!hasValue || std::atoi(argv[i + 1]) < 1) return "--jobs needs a number from 1";
            o.jobs = static_cast<unsigned>(std::atoi(argv[++i]));
        } else if (arg == "-o") {
            if (!hasValue) return "-o needs a file name";
            o.output = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return "unknown option " + arg;
        } else if (o.file.empty()) {
            o.file = arg;
        } else {
            return "unexpected argument " + arg;
        }
    }
    return {};
}

int loadScript(const std::string& file, std::vector<gasort::Action>& actions) {
    std::ifstream in(file);
    if (!in) return fail("cannot read the script " + file);
    std::string error;
    if (!gasort::parseScript(in, actions, error)) return fail(error);
    return 0;
}

int run(const Options& o) {
    std::vector<gasort::Action> actions;
    if (const int code = loadScript(o.file, actions)) return code;
    gasort::FormActuator actuator(0, o.separator ? o.separator : localeSeparator(), &std::cout);
    gasort::runScript(actions, actuator, std::cout);
    return 0;
}

int batch(const Options& o) {
    if (!o.seeds) return fail("batch needs --seeds A-B");
    std::vector<gasort::Action> actions;
    if (const int code = loadScript(o.file, actions)) return code;
    const unsigned jobs = o.jobs ? o.jobs : std::max(1u, std::thread::hardware_concurrency());
    const auto rows = gasort::runBatch(actions, o.firstSeed, o.lastSeed, jobs,
                                       o.separator ? o.separator : localeSeparator());
    std::cout << gasort::batchTable(rows);
    return 0;
}

int chart(int argc, char** argv, const Options& o) {
    std::ifstream in(o.file, std::ios::binary);
    if (!in) return fail("cannot read the record " + o.file);
    std::vector<gasort::CycleRecord> cycles;
    std::string error;
    if (!gasort::readRecord(in, cycles, error)) return fail(o.file + ": " + error);
    const std::string output =
        o.output.empty() ? std::filesystem::path(o.file).replace_extension(".svg").string()
                         : o.output;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!gasort::writeChart(output, cycles, std::filesystem::path(o.file).filename().string(),
                            error)) {
        return fail(error);
    }
    std::cout << output << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << "gasort-lab " GASORT_VERSION "\n";
        return 0;
    }
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::cout << kUsage;
        return argc < 2 ? 2 : 0;
    }
    const std::string command = argv[1];
    Options options;
    const std::string problem = readOptions(argc, argv, options);
    const char* help = command == "run"     ? kRunHelp
                       : command == "batch" ? kBatchHelp
                       : command == "chart" ? kChartHelp
                                            : nullptr;
    if (help == nullptr) return fail("unknown command " + command + "\n" + kUsage);
    if (options.help) {
        std::cout << help;
        return 0;
    }
    if (!problem.empty()) return fail(problem);
    if (options.file.empty()) return fail(command + " needs a file\n" + help);
    if (command == "run") return run(options);
    if (command == "batch") return batch(options);
    return chart(argc, argv, options);
}
