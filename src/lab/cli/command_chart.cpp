// gasort-lab chart: a record file or a sweep's table as a picture.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

#include "chart/record_chart.h"
#include "chart/sweep_chart.h"
#include "lab/charts/chart_file.h"
#include "lab/charts/chart_png.h"
#include "lab/charts/chart_range.h"
#include "lab/charts/sweep_chart_data.h"
#include "lab/cli/commands.h"
#include "lab/files/input_file.h"
#include "lab/files/picture_target.h"
#include "lab/files/standard_output.h"
#include "lab/tables/summary.h"
#include "lab/text/lab_error.h"
#include "record/record_line.h"
#include "runtime/text_lines.h"
#include "runtime/visible_text.h"

namespace gasort {

namespace {

// Shown as the chart command's footer in its help.
constexpr const char* kChartHelp =
    "Of a record file (either decimal separator; fields separated by ';'): draws the best\n"
    "E, the mean with a band of one standard deviation and the best count of every line.\n"
    "Of a sweep's table (one or two varied names): draws the share of runs reaching 0 and\n"
    "the median first cycle at 0 per point, as lines with a band of quartiles or as grids\n"
    "of cells with colour scales. SVG on every build; PNG, rendered from the same SVG, where\n"
    "gasort-lab was built with Qt. Prints the chart's file name. The input may be a pipe\n"
    "(<(...)); a FIFO that no program writes to waits, as cat would. The picture goes to a\n"
    "temporary file beside FILE and takes its name only when complete; FILE must be a new\n"
    "name or a regular file, never the input itself. Without -o the chart goes to the\n"
    "input's name with .svg.";

// output is the -o text; outputGiven tells an -o given with an empty name apart from no -o at all,
// since both leave output empty.
struct Chart {
    std::string input;
    std::string output;
    CLI::Option* outputGiven = nullptr;
};

// A table starts with its header (after comment lines); a record file with a number.
bool isTable(std::istream& in) {
    // Reads only up to the first line that is neither blank nor a comment, so the caller must
    // rewind the stream before parsing it.
    TextLines lines(in);
    std::string line;
    while (lines.next(line)) {
        if (line.empty() || line[0] == '#') continue;
        // Any other first line counts as a record file, and so does an input holding only blank
        // and comment lines.
        return line.find("seed,cycles,") != std::string::npos;
    }
    return false;
}

std::string outputOf(const Chart& chart) {
    namespace fs = std::filesystem;
    if (chart.outputGiven->count() > 0 && chart.output.empty()) {
        throw LabError("chart: -o needs a file name, not an empty one");
    }
    // Without -o, the extension is replaced: runs/a.csv gives runs/a.svg, and a name without an
    // extension gets .svg added.
    const std::string output = !chart.output.empty()
                                   ? chart.output
                                   : fs::path(chart.input).replace_extension(".svg").string();
    // equivalent reports false when it cannot compare, for example when the output does not exist
    // yet; the string comparison also catches an identical spelling.
    std::error_code ignored;
    if (output == chart.input || fs::equivalent(output, chart.input, ignored)) {
        throw LabError("the chart would overwrite its input " + visible(chart.input) +
                       "; name another file");
    }
    return output;
}

// Writes the chart as SVG, or as PNG rendered from it, by the file's extension, only to a new
// name or over a regular file.
void writePicture(const std::string& output, const std::string& svg) {
    // Each step runs only while no problem has been found, so the first problem is the one thrown,
    // and nothing is written unless the PNG rendered.
    ChartFormat format = ChartFormat::Svg;
    std::string problem = pictureTargetProblem(output);
    if (problem.empty()) problem = chartFormatProblem(output, format);
    std::string png;
    if (problem.empty() && format == ChartFormat::Png) problem = renderPng(svg, png);
    if (problem.empty()) problem = writeChartFile(output, format == ChartFormat::Png ? png : svg);
    if (!problem.empty()) throw LabError(problem);
}

void drawChart(const Chart& chart) {
    // The output name is checked before the input is opened, so an overwrite is refused without
    // reading anything.
    const std::string output = outputOf(chart);
    InputFile input(chart.input, "the chart's input");
    const std::string shown = input.shownName();
    // A file is read again from its start; a pipe, which cannot be, is kept in memory.
    std::istringstream kept;
    std::istream* source = &input.stream();
    // The input is read twice, once to sniff it and once to parse it, so an input that cannot seek
    // is first copied whole into memory.
    if (!input.seekable()) {
        std::ostringstream text;
        text << input.stream().rdbuf();
        kept.str(text.str());
        source = &kept;
    }
    std::istream& in = *source;
    const bool table = isTable(in);
    // Clearing drops any end or fail state left by isTable, so that the rewind to the start can
    // succeed.
    in.clear();
    in.seekg(0);
    if (in.bad()) throw LabError("cannot read " + shown);
    std::vector<CycleRecord> cycles;
    std::vector<PointSummary> points;
    std::vector<std::string> names;
    if (table) {
        TableReader reader(in, shown);
        points = summarize(reader);
        names = reader.names();
        // A table with no varied names, with more than two, or with no rows is refused.
        if (names.empty() || names.size() > 2 || points.empty()) {
            throw LabError(shown +
                           ": a chart of a table needs the rows of a sweep of one or two "
                           "varied names");
        }
    } else {
        std::string error, warning;
        if (!readRecord(in, cycles, error, &warning)) throw LabError(shown + ": " + error);
        // A warning does not stop the chart; it goes to stderr, and the chart is still drawn.
        if (!warning.empty())
            std::cerr << "gasort-lab: warning: " << shown << ": " << warning << "\n";
        if (const std::string problem = chartRangeProblem(cycles); !problem.empty()) {
            throw LabError(shown + ": " + problem);
        }
    }
    // The title is the input's file name without its directories, for example a.csv for
    // runs/a.csv.
    const std::string title = std::filesystem::path(chart.input).filename().string();
    const std::string svg =
        table ? sweepChartSvg(sweepChartData(names, points), title) : recordChartSvg(cycles, title);
    writePicture(output, svg);
    // The output's name is printed only after the picture has been written.
    writeOut(output + "\n");
    finishOut();
}

}  // namespace

// The Chart lives in a shared_ptr so the callback reads the values the parser stored; the -o
// option's handle is kept for outputOf.
void addChartCommand(CLI::App& lab) {
    auto chart = std::make_shared<Chart>();
    CLI::App* command =
        lab.add_subcommand("chart", "draws a record file or a sweep's table as SVG or PNG");
    command->add_option("RECORD|TABLE", chart->input, "a record file or a sweep's table")
        ->required()
        ->type_name("");
    chart->outputGiven =
        command->add_option("-o", chart->output, "the chart file, .svg or .png")->type_name("FILE");
    command->footer(kChartHelp);
    command->callback([chart] { drawChart(*chart); });
}

}  // namespace gasort
