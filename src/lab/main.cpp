// gasort-lab: replays action scripts headless, runs batches of seeds, charts record files.
#include <QGuiApplication>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "lab/arguments.h"
#include "lab/batch.h"
#include "lab/chart.h"
#include "lab/chart_range.h"
#include "lab/control_list.h"
#include "lab/merge.h"
#include "lab/runner.h"
#include "lab/script.h"
#include "lab/summary.h"
#include "lab/sweep.h"
#include "lab/sweep_chart.h"
#include "lab/visible_text.h"
#include "record/record_line.h"

namespace {

// Printed by main when no command is given (exit 2), for a top-level --help (exit 0), and after an
// unknown command.
constexpr const char* kUsage =
    "usage: gasort-lab run SCRIPT [--decimal-separator C]\n"
    "       gasort-lab batch SCRIPT --seeds A-B [--jobs N] [--shard K/N] [--decimal-separator C]\n"
    "       gasort-lab sweep SCRIPT --vary NAME=VALUES... --seeds A-B [--jobs N] [--shard K/N]\n"
    "                        [--decimal-separator C]\n"
    "       gasort-lab summary TABLE.csv\n"
    "       gasort-lab merge TABLE.csv...\n"
    "       gasort-lab chart RECORD|TABLE.csv [-o FILE.svg|FILE.png]\n"
    "       gasort-lab controls\n"
    "       gasort-lab COMMAND --help\n"
    "       gasort-lab --version\n";

// Printed for run --help; its dump items follow the order in which dumpState writes them.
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
    "--decimal-separator C  the separator of the record file, . or , (default: the locale's)\n"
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
    "    VIEW K G0 ... G9 E C  its slot K, genes, penalty as shown (at most 99), colour\n";

constexpr const char* kControlsHelp =
    "gasort-lab controls\n"
    "Lists every control a script can name: component name, caption as shown, kind, range\n"
    "and start value, and the script lines that act on it.\n";

// Appended after the help of batch and sweep through their kCommands entries.
constexpr const char* kColumns =
    "Columns, one row per run:\n"
    "  seed                the run's seed (the program's own is 0)\n"
    "  cycles              record lines the run wrote (cycles of do_Roulette and do_T)\n"
    "  first_cycle_best_0  the first record line whose best E is 0, counted from 1; empty\n"
    "                      when no line reached 0\n"
    "  final_best          the smallest E of the final population; empty when it is empty\n"
    "  final_count         the final population size\n";

constexpr const char* kBatchHelp =
    "gasort-lab batch SCRIPT --seeds A-B [--jobs N] [--shard K/N] [--decimal-separator C]\n"
    "Runs the script once per seed from A to B (at most 1000000 seeds; the seed replaces 0\n"
    "for that run) on N threads (1 to 256; default: all cores) and prints CSV on stdout, a\n"
    "header and a row per seed; a summary and the time taken go to stderr. Record files\n"
    "named in the script get -seed<N> before their extension.\n"
    "--shard K/N  run only the K-th of N shares of the seeds (every N-th from the K-th);\n"
    "             `gasort-lab merge` puts the rows of all N shards back in order.\n";

constexpr const char* kSweepHelp =
    "gasort-lab sweep SCRIPT --vary NAME=VALUES [--vary ...] --seeds A-B [--jobs N]\n"
    "                 [--shard K/N] [--decimal-separator C]\n"
    "Runs the script for every point of a grid and every seed. The script holds placeholders\n"
    "${NAME} (type FloatSpinEdit1 ${force}); each --vary gives one name's values as a list\n"
    "V1,V2,... or as FROM:TO:STEP. Points run in ascending order of the first name's values,\n"
    "then the second's, and so on. Prints CSV on stdout, a header and a row per point and\n"
    "seed: the varied values, then the columns of a batch; progress and the time taken go\n"
    "to stderr. Record files named in the script get the point and the seed in their names\n"
    "(run.csv: run-force1.5-intensity60-seed7.csv).\n"
    "Before anything runs, the sweep stops with exit code 2 on a placeholder without\n"
    "values, values without a placeholder, or a value that its control cannot take as it\n"
    "stands (outside the control's range, or rounded or refused by it).\n"
    "--shard K/N  run only the K-th of N shares of the (point, seed) runs; `gasort-lab\n"
    "             merge` puts the rows of all N shards back in order.\n";

constexpr const char* kSummaryHelp =
    "gasort-lab summary TABLE.csv\n"
    "Prints CSV per point of a sweep (or once for a batch): the varied values, runs,\n"
    "reached_0 (runs whose best E reached 0), share_0 (their share), first_cycle_q1,\n"
    "first_cycle_median, first_cycle_q3 (quartiles of first_cycle_best_0 over the runs that\n"
    "reached 0, interpolated between ranks) and final_best_median.\n";

constexpr const char* kMergeHelp =
    "gasort-lab merge TABLE.csv...\n"
    "Reads the tables of the shards of one batch or sweep (in any order, or concatenated\n"
    "into one file) and prints one table with their rows in the order of the unsharded run.\n"
    "A point and seed that appear twice are an error.\n";

constexpr const char* kChartHelp =
    "gasort-lab chart RECORD|TABLE.csv [-o FILE.svg|FILE.png]\n"
    "Of a record file: draws the best E, the mean with a band of one standard deviation and\n"
    "the best count of every line. Of a sweep's table (one or two varied names): draws the\n"
    "share of runs reaching 0 and the median first cycle at 0 per point, as lines with a\n"
    "band of quartiles or as grids of cells. Without -o the chart goes to the input's name\n"
    "with .svg.\n";

// Every failure path prints one line on stderr after the program name and yields exit code 2,
// which main returns.
int fail(const std::string& message) {
    std::cerr << "gasort-lab: " << message << "\n";
    return 2;
}

char localeSeparator() {
    // LC_NUMERIC is taken from the environment only long enough to read the decimal point. It is
    // then set to "C", so the rest of the program formats and parses numbers with '.'.
    std::setlocale(LC_NUMERIC, "");
    const char* point = std::localeconv()->decimal_point;
    // A record is read back with "." or ","; any other separator of a locale gives ".".
    const char separator = point != nullptr && point[0] == ',' && point[1] == '\0' ? ',' : '.';
    std::setlocale(LC_NUMERIC, "C");
    return separator;
}

struct Options {
    std::string file;
    std::vector<std::string> files;  // every file named, for merge
    std::vector<gasort::Vary> varies;
    gasort::Shard shard;
    std::string output;
    // 0 means no --decimal-separator was given, and the locale's separator is used.
    char separator = 0;
    std::uint32_t firstSeed = 0;
    std::uint32_t lastSeed = 0;
    // firstSeed and lastSeed mean something only when this is set by --seeds.
    bool seeds = false;
    // 0 means --jobs was not given; jobsOf then uses all cores.
    unsigned jobs = 0;
    bool help = false;
};

// Reads the options after the command; returns an error message or nothing.
std::string readOptions(int argc, char** argv, Options& o) {
    // argv[1] is the command, so options start at argv[2]. An option's value is the next argument,
    // consumed with ++i so it is not read again as an argument.
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            // The loop goes on after --help, and main prints help before any error. That holds
            // only if --help came before the bad argument, since an error returns at once.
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
        } else if (arg == "--vary") {
            gasort::Vary vary;
            // When --vary or --shard is the last argument, "" is passed and the parser reports the
            // missing value.
            const std::string problem = gasort::parseVary(hasValue ? argv[++i] : "", vary);
            if (!problem.empty()) return problem;
            // Each --vary appends, so their order on the command line is the order of the sweep's
            // names.
            o.varies.push_back(vary);
        } else if (arg == "--shard") {
            const std::string problem = gasort::parseShard(hasValue ? argv[++i] : "", o.shard);
            if (!problem.empty()) return problem;
        } else if (arg == "-o") {
            if (!hasValue) return "-o needs a file name";
            o.output = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return "unknown option " + gasort::visible(arg);
        } else {
            o.files.push_back(arg);
            // files keeps every plain argument in order; file keeps the first of them.
            if (o.file.empty()) o.file = arg;
        }
    }
    return {};
}

// Returns 0 on success or fail's exit code, so callers can write if (const int code = ...) return
// code.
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
    // The run uses seed 0 and writes messages and dumps to stdout.
    gasort::FormActuator actuator(0, o.separator ? o.separator : localeSeparator(), &std::cout);
    gasort::runScript(actions, actuator, std::cout);
    return 0;
}

unsigned jobsOf(const Options& o) {
    // hardware_concurrency can answer 0 when the count is unknown; max keeps at least one job.
    return o.jobs ? o.jobs : std::max(1u, std::thread::hardware_concurrency());
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string shardText(const gasort::Shard& shard) {
    // Empty for an unsharded run (count 1 or less); otherwise " (shard 2/4)" for index 2 of 4.
    return shard.count > 1
               ? " (shard " + std::to_string(shard.index) + "/" + std::to_string(shard.count) + ")"
               : "";
}

int batch(const Options& o) {
    if (!o.seeds) return fail("batch needs --seeds A-B");
    std::vector<gasort::Action> actions;
    if (const int code = loadScript(o.file, actions)) return code;
    const auto start = std::chrono::steady_clock::now();
    const auto rows = gasort::runBatch(actions, o.firstSeed, o.lastSeed, jobsOf(o),
                                       o.separator ? o.separator : localeSeparator(), o.shard);
    // The table is printed only after every run has ended. Summary and time go to stderr, so
    // stdout holds just the CSV.
    std::cout << gasort::batchTable(rows) << std::flush;
    std::cerr << gasort::batchSummary(rows) << "batch: " << rows.size() << " runs"
              << shardText(o.shard) << " in " << secondsSince(start) << " s\n";
    return 0;
}

int sweep(const Options& o) {
    if (!o.seeds) return fail("sweep needs --seeds A-B");
    if (o.varies.empty()) return fail("sweep needs --vary NAME=VALUES");
    // The whole script is read as text so buildSweep can fill in the ${NAME} placeholders for each
    // point; binary mode keeps the bytes as they are.
    std::ifstream in(o.file, std::ios::binary);
    if (!in) return fail("cannot read the script " + o.file);
    std::stringstream script;
    script << in.rdbuf();
    const char separator = o.separator ? o.separator : localeSeparator();
    std::vector<gasort::SweepPoint> points;
    std::string error;
    // Placeholders and values are all checked here, before any run starts; a problem exits with 2
    // and names the file.
    if (!gasort::buildSweep(script.str(), o.varies, separator, points, error)) {
        return fail(o.file + ": " + error);
    }
    const auto start = std::chrono::steady_clock::now();
    const auto rows = gasort::runSweep(points, o.firstSeed, o.lastSeed, jobsOf(o), separator,
                                       o.shard, &std::cerr);
    std::cout << gasort::sweepTable(o.varies, rows) << std::flush;
    std::cerr << "sweep: " << points.size() << " points, " << rows.size() << " runs"
              << shardText(o.shard) << " in " << secondsSince(start) << " s\n";
    return 0;
}

// Reads every named table into one, the rows in the order of the files.
int readTables(const std::vector<std::string>& files, gasort::SweepTable& table) {
    // Every file appends to the same table, so separate shard files and one concatenated file end
    // the same way. The first file that cannot be read or parsed stops with exit code 2.
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) return fail("cannot read the table " + file);
        std::string error;
        if (!gasort::readSweepTable(in, table, error)) return fail(file + ": " + error);
    }
    return 0;
}

int summary(const Options& o) {
    // Shards must be merged first, since summary reads exactly one table.
    if (o.files.size() > 1) return fail("summary takes one table; merge shards first");
    gasort::SweepTable table;
    if (const int code = readTables(o.files, table)) return code;
    std::cout << gasort::summaryTable(table.names, gasort::summarize(table));
    return 0;
}

int merge(const Options& o) {
    gasort::SweepTable table;
    if (const int code = readTables(o.files, table)) return code;
    std::string error;
    // mergeRows puts the rows in unsharded order and fails on a point and seed seen twice; the
    // header printed is the one read from the tables.
    if (!gasort::mergeRows(table, error)) return fail(error);
    std::cout << table.header << "\n";
    for (const auto& row : table.rows) std::cout << gasort::tableRow(row.point, row.run) << "\n";
    return 0;
}

// A table of a batch or sweep starts with its header; a record file with a number.
bool isTable(const std::string& file) {
    // Only the first line is read; a file that cannot be opened gives an empty line and counts as
    // a record.
    std::ifstream in(file, std::ios::binary);
    std::string first;
    std::getline(in, first);
    return first.find("seed,cycles,") != std::string::npos;
}

int chart(int argc, char** argv, const Options& o) {
    namespace fs = std::filesystem;
    if (o.files.size() > 1) return fail("unexpected argument " + gasort::visible(o.files[1]));
    const std::string shownFile = gasort::visible(o.file);
    std::ifstream in(o.file, std::ios::binary);
    if (!in) return fail("cannot read " + shownFile);
    // isTable opens its own stream, so in still stands at the start of the file.
    const bool table = isTable(o.file);
    std::vector<gasort::CycleRecord> cycles;
    gasort::SweepTable sweepTable;
    std::string error, warning;
    if (table) {
        if (!gasort::readSweepTable(in, sweepTable, error)) return fail(shownFile + ": " + error);
        // A batch table has no varied names and is refused, as are sweeps of three or more names
        // and tables without rows.
        if (sweepTable.names.empty() || sweepTable.names.size() > 2 || sweepTable.rows.empty()) {
            return fail(shownFile +
                        ": a chart of a table needs the rows of a sweep of one or two " +
                        "varied names");
        }
    } else {
        if (!gasort::readRecord(in, cycles, error, &warning)) return fail(shownFile + ": " + error);
        if (!warning.empty()) {
            std::cerr << "gasort-lab: warning: " << shownFile << ": " << warning << "\n";
        }
        // A record is charted only if chartRangeProblem finds nothing.
        if (const std::string problem = gasort::chartRangeProblem(cycles); !problem.empty()) {
            return fail(shownFile + ": " + problem);
        }
    }
    const std::string output =
        o.output.empty() ? fs::path(o.file).replace_extension(".svg").string() : o.output;
    std::error_code ignored;
    // The output is refused when it is spelled like the input or, through equivalent, is the same
    // file under another path. An error from equivalent, such as a missing output file, is ignored
    // and counts as a different file.
    if (output == o.file || fs::equivalent(output, o.file, ignored)) {
        return fail("the chart would overwrite the record " + shownFile + "; name another file");
    }
    // Qt needs a platform plugin even to draw into a file; offscreen is set only when the user
    // chose none, and before QGuiApplication exists.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string title = fs::path(o.file).filename().string();
    const bool written = table
                             ? gasort::writeSweepChart(output, sweepTable.names,
                                                       gasort::summarize(sweepTable), title, error)
                             : gasort::writeChart(output, cycles, title, error);
    if (!written) return fail(error);
    // On success the name of the written chart is printed on stdout.
    std::cout << output << "\n";
    return 0;
}

// A command's help and columns, printed one after the other for COMMAND --help.
struct Command {
    const char* name;
    const char* help;
    const char* columns;  // printed after the help
};

constexpr Command kCommands[] = {
    {"run", kRunHelp, ""},           {"batch", kBatchHelp, kColumns},
    {"sweep", kSweepHelp, kColumns}, {"summary", kSummaryHelp, ""},
    {"merge", kMergeHelp, ""},       {"chart", kChartHelp, ""},
    {"controls", kControlsHelp, ""},
};

}  // namespace

int main(int argc, char** argv) {
    // --version counts only as the sole argument; GASORT_VERSION is joined to the text by
    // string-literal concatenation.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << "gasort-lab " GASORT_VERSION "\n";
        return 0;
    }
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::cout << kUsage;
        // A missing command is a usage error (2), while asking for help succeeds (0).
        return argc < 2 ? 2 : 0;
    }
    const std::string command = argv[1];
    const Command* known = nullptr;
    for (const Command& c : kCommands) {
        if (command == c.name) known = &c;
    }
    // The command is checked before any option is read, so an unknown command is reported even
    // when the options are also wrong.
    if (known == nullptr) return fail("unknown command " + command + "\n" + kUsage);
    Options options;
    const std::string problem = readOptions(argc, argv, options);
    // Help wins over any option error and over a missing file.
    if (options.help) {
        std::cout << known->help << known->columns;
        return 0;
    }
    if (!problem.empty()) return fail(problem);
    if (command == "controls") {
        // controls takes no file; the first one given is named in the error.
        if (!options.files.empty()) return fail("unexpected argument " + options.files[0]);
        std::cout << gasort::controlsListing();
        return 0;
    }
    // Every other command needs at least one file; the message repeats that command's help.
    if (options.file.empty()) return fail(command + " needs a file\n" + known->help);
    // Only merge, summary and chart get past this with several files; summary and chart then
    // refuse extras with their own messages.
    if (command != "merge" && command != "summary" && command != "chart" &&
        options.files.size() > 1) {
        return fail("unexpected argument " + options.files[1]);
    }
    if (command == "run") return run(options);
    if (command == "batch") return batch(options);
    if (command == "sweep") return sweep(options);
    if (command == "summary") return summary(options);
    if (command == "merge") return merge(options);
    // Only chart is left, and it gets argc and argv to create the QGuiApplication.
    return chart(argc, argv, options);
}
