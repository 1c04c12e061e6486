// gasort-lab summary: what the runs of each point of a sweep came to.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "lab/cli/commands.h"
#include "lab/files/input_file.h"
#include "lab/files/standard_output.h"
#include "lab/tables/summary.h"

namespace gasort {

namespace {

// Each section of a table (a header with the shard line before it) and its rows.
struct Section {
    std::optional<ShardMark> mark;
    std::uint64_t rows = 0;
};

// Why a table looks cut short (an interrupted batch or sweep), or nothing: a shard with fewer
// rows than its shard line says, or a sweep whose last point has fewer runs than the others.
// A plain batch cut short reads as a batch of fewer seeds.
std::string cutShort(const std::string& name, const std::vector<Section>& sections,
                     const std::vector<std::string>& names,
                     const std::vector<PointSummary>& points) {
    for (const Section& section : sections) {
        if (section.mark && section.rows < section.mark->rows) {
            return name + " holds " + std::to_string(section.rows) + " of the " +
                   std::to_string(section.mark->rows) + " runs of shard " +
                   std::to_string(section.mark->index) + "/" + std::to_string(section.mark->count);
        }
    }
    if (names.empty() || points.size() < 2 || sections.size() != 1 || sections[0].mark) return {};
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        if (points[i].runs != points[0].runs) return {};
    }
    const PointSummary& last = points.back();
    if (last.runs >= points[0].runs) return {};
    std::string point;
    for (std::size_t i = 0; i < names.size(); ++i) {
        point += (i ? "," : "") + names[i] + "=" + last.point[i];
    }
    return "the last point (" + point + ") has " + std::to_string(last.runs) +
           " runs where the others have " + std::to_string(points[0].runs);
}

void summarizeTable(const std::string& table) {
    InputFile input(table, "the table");
    TableReader reader(input.stream(), input.shownName());
    Summarizer summarizer;
    TableRow row;
    std::vector<Section> sections;
    std::optional<ShardMark> shard;
    std::size_t recorded = 0, rows = 0;
    while (reader.next(row)) {
        summarizer.add(row);
        ++rows;
        recorded += row.run.cycles > 0 ? 1 : 0;
        if (reader.shard()) shard = reader.shard();
        while (sections.size() < reader.section()) sections.push_back({reader.shard(), 0});
        ++sections.back().rows;
    }
    const std::vector<PointSummary> points = summarizer.points();
    writeOut(summaryTable(reader.names(), points));
    finishOut();
    if (shard) {
        std::cerr << "summary: warning: " << input.shownName() << " holds shard " << shard->index
                  << "/" << shard->count << " of a run; merge all " << shard->count
                  << " shards for the whole\n";
    }
    if (const std::string cut = cutShort(input.shownName(), sections, reader.names(), points);
        !cut.empty()) {
        std::cerr << "summary: warning: the table is partial: " << cut
                  << " (an interrupted run? --resume finishes it)\n";
    }
    if (rows > 0 && recorded == 0) {
        std::cerr << "summary: warning: no run wrote a record line (does the script open a "
                     "record file?), so reached_0 counts none\n";
    }
}

}  // namespace

void addSummaryCommand(CLI::App& lab) {
    auto table = std::make_shared<std::string>();
    CLI::App* command =
        lab.add_subcommand("summary", "what the runs of each point of a table came to");
    command->footer(
        "Prints CSV per point of a sweep (or once for a batch): the varied values, runs,\n"
        "reached_0 (runs whose best E reached 0), share_0 (their share), first_cycle_q1,\n"
        "first_cycle_median, first_cycle_q3 (quartiles of first_cycle_best_0 over the runs\n"
        "that reached 0, interpolated between ranks), final_best_median and runs_with_errors\n"
        "(runs whose errors column is not 0). The table is read as a stream: its length costs\n"
        "time, not memory.");
    command->add_option("TABLE", *table, "the table of a batch or sweep (merge shards first)")
        ->required()
        ->type_name("");
    command->callback([table] { summarizeTable(*table); });
}

}  // namespace gasort
