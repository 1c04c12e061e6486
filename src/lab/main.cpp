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

#include "lab/arguments.h"
#include "lab/batch.h"
#include "lab/chart.h"
#include "lab/chart_range.h"
#include "lab/record_reader.h"
#include "lab/runner.h"
#include "lab/script.h"
#include "lab/visible_text.h"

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
    "--decimal-separator C  the separator of the record file, . or , (default: the locale's)\n";

constexpr const char* kBatchHelp =
    "gasort-lab batch SCRIPT --seeds A-B [--jobs N] [--decimal-separator C]\n"
    "Runs the script once per seed from A to B (at most 1000000 seeds; the seed replaces 0\n"
    "for that run) on N threads (1 to 256; default: all cores) and prints CSV: seed,cycles,\n"
    "first_cycle_best_0,final_best,final_count,seconds, then a summary line. Record files\n"
    "named in the script get -seed<N> before their extension.\n";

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
    // A record is read back with "." or ","; any other separator of a locale gives ".".
    const char separator = point != nullptr && point[0] == ',' && point[1] == '\0' ? ',' : '.';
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
            if (!hasValue) return "--decimal-separator needs . or ,";
            std::string error;
            if (!gasort::readDecimalSeparator(argv[++i], o.separator, error)) return error;
        } else if (arg == "--seeds") {
            if (!hasValue) return "--seeds needs A-B";
            std::string error;
            if (!gasort::readSeeds(argv[++i], o.firstSeed, o.lastSeed, error)) return error;
            o.seeds = true;
        } else if (arg == "--jobs") {
            if (!hasValue) return "--jobs needs a number";
            std::string error;
            if (!gasort::readJobs(argv[++i], o.jobs, error)) return error;
        } else if (arg == "-o") {
            if (!hasValue) return "-o needs a file name";
            o.output = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return "unknown option " + gasort::visible(arg);
        } else if (o.file.empty()) {
            o.file = arg;
        } else {
            return "unexpected argument " + gasort::visible(arg);
        }
    }
    return {};
}

int loadScript(const std::string& file, std::vector<gasort::Action>& actions) {
    std::ifstream in(file);
    if (!in) return fail("cannot read the script " + gasort::visible(file));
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
    namespace fs = std::filesystem;
    const std::string shownFile = gasort::visible(o.file);
    std::ifstream in(o.file, std::ios::binary);
    if (!in) return fail("cannot read the record " + shownFile);
    std::vector<gasort::CycleRecord> cycles;
    std::string error, warning;
    if (!gasort::readRecord(in, cycles, error, &warning)) return fail(shownFile + ": " + error);
    if (!warning.empty())
        std::cerr << "gasort-lab: warning: " << shownFile << ": " << warning << "\n";
    if (const std::string problem = gasort::chartRangeProblem(cycles); !problem.empty()) {
        return fail(shownFile + ": " + problem);
    }
    const std::string output =
        o.output.empty() ? fs::path(o.file).replace_extension(".svg").string() : o.output;
    std::error_code ignored;
    if (output == o.file || fs::equivalent(output, o.file, ignored)) {
        return fail("the chart would overwrite the record " + shownFile + "; name another file");
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!gasort::writeChart(output, cycles, fs::path(o.file).filename().string(), error)) {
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
