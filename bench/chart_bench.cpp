// The record's chart as the page redraws it after an action that wrote lines: the SVG of the
// record of a 99-cycle roulette run beside the run itself, and of a 100,000-line record beside
// the 99-cycle one, each pair alternating within every iteration.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "chart/record_chart.h"
#include "record/record_line.h"
#include "script/runner.h"

namespace gasort {
namespace {

using bench::addTimed;
using bench::withSpread;

// The user's 99-cycle roulette run: 120 individuals, "Mut.," on, the cycles spin box at 99.
void prepareRun(FormActuator& actuator) {
    actuator.type("SpinEdit1", "120");
    actuator.click("Button1");
    actuator.setChecked("CheckBox1", true);
    actuator.type("SpinEdit6", "99");
}

// The record of that run, read back as the page's chart reads it.
std::vector<CycleRecord> rouletteRecord() {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("gasort-chart-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "run.csv").string();
    {
        FormActuator actuator(0, '.', nullptr);
        prepareRun(actuator);
        actuator.record(path);
        actuator.click("Button8");
        actuator.record(std::nullopt);
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<CycleRecord> cycles;
    std::string error;
    readRecord(in, cycles, error);
    std::filesystem::remove_all(folder);
    return cycles;
}

// A long record: the run's cycles over and over, each pass a little lower.
std::vector<CycleRecord> longRecord(const std::vector<CycleRecord>& run, std::size_t lines) {
    std::vector<CycleRecord> cycles;
    cycles.reserve(lines);
    for (std::size_t i = 0; i < lines; ++i) {
        CycleRecord cycle = run[i % run.size()];
        cycle.best -= static_cast<std::int32_t>(std::min<std::size_t>(i / run.size(), 30));
        cycles.push_back(cycle);
    }
    return cycles;
}

// The run from the same start in every iteration, then the chart of its record into the
// page's reused buffer.
void BM_ChartVsRouletteRun(benchmark::State& state) {
    const std::vector<CycleRecord> cycles = rouletteRecord();
    std::string svg;
    double runSeconds = 0;
    double chartSeconds = 0;
    for (auto _ : state) {
        FormActuator actuator(0, '.', nullptr);
        prepareRun(actuator);
        addTimed(runSeconds, [&] { actuator.click("Button8"); });
        addTimed(chartSeconds, [&] { writeRecordChartSvg(svg, cycles, "run.csv"); });
        benchmark::DoNotOptimize(svg.data());
    }
    const auto perIteration = benchmark::Counter::kAvgIterations;
    state.counters["run_ms"] = benchmark::Counter(runSeconds * 1e3, perIteration);
    state.counters["chart_ms"] = benchmark::Counter(chartSeconds * 1e3, perIteration);
    state.counters["chart/run"] = chartSeconds / runSeconds;
    state.counters["cycles"] = static_cast<double>(cycles.size());
    state.counters["svg_bytes"] = static_cast<double>(svg.size());
}
BENCHMARK(BM_ChartVsRouletteRun)->Unit(benchmark::kMillisecond)->Apply(withSpread);

void BM_Chart100kVs99Lines(benchmark::State& state) {
    const std::vector<CycleRecord> run = rouletteRecord();
    const std::vector<CycleRecord> long100k = longRecord(run, 100000);
    std::string svg;
    double shortSeconds = 0;
    double longSeconds = 0;
    for (auto _ : state) {
        addTimed(shortSeconds, [&] { writeRecordChartSvg(svg, run, "run.csv"); });
        addTimed(longSeconds, [&] { writeRecordChartSvg(svg, long100k, "long.csv"); });
        benchmark::DoNotOptimize(svg.data());
    }
    const auto perIteration = benchmark::Counter::kAvgIterations;
    state.counters["99_ms"] = benchmark::Counter(shortSeconds * 1e3, perIteration);
    state.counters["100k_ms"] = benchmark::Counter(longSeconds * 1e3, perIteration);
    state.counters["100k/99"] = longSeconds / shortSeconds;
    state.counters["svg_bytes"] = static_cast<double>(svg.size());
}
BENCHMARK(BM_Chart100kVs99Lines)->Unit(benchmark::kMillisecond)->Apply(withSpread);

}  // namespace
}  // namespace gasort
