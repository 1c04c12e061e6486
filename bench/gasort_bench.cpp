// Speed of the program's operations, headless (a canvas that draws nothing) and, where the
// window is built, through the window's picture on the offscreen platform.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

#include "population/store.h"
#include "window/ga_unit1.h"

#ifdef GASORT_BENCH_QT
#include <QApplication>

#include "population_image.h"
#include "window_font.h"
#endif

namespace gasort {
namespace {

enum class View { Null, Qt };

// A form wired to the chosen canvas, with a population made by "New".
struct Session {
    explicit Session(View view, std::int32_t count) {
#ifdef GASORT_BENCH_QT
        if (view == View::Qt) {
            image = std::make_unique<PopulationImage>();
            image->resize(639, 250);
            image->setView(&form.view);
            form.onRedraw = [this] { image->redrawn(); };
        }
#else
        (void)view;
#endif
        form.SpinEdit1.setValue(count);
        form.Button1Click();
    }
    // What the window shows when control returns to it: the picture of the last redraw.
    void show() {
#ifdef GASORT_BENCH_QT
        if (image) benchmark::DoNotOptimize(image->picture().constBits());
#endif
    }
    TForm1 form;
#ifdef GASORT_BENCH_QT
    std::unique_ptr<PopulationImage> image;
#endif
};

void reportOutputs(benchmark::State& state, std::uint64_t outputs) {
    state.counters["outputs"] = static_cast<double>(outputs) / state.iterations();
}

void BM_EVAL_E(benchmark::State& state) {
    T_SET r{{3, 7, 1, 0, 9, 2, 8, 4, 6, 5, 0}, 0, 0};
    for (auto _ : state) {
        EVAL_E(r);
        benchmark::DoNotOptimize(r.E);
        r.D[0] ^= 1;
    }
}
BENCHMARK(BM_EVAL_E);

void BM_ZOBRAZ_VSE(benchmark::State& state) {
    Session s(static_cast<View>(state.range(0)), 120);
    s.form.CheckBox3.setChecked(true);  // 24 columns plus the elite
    for (auto _ : state) {
        s.form.ZOBRAZ_VSE();
        s.show();
    }
}
BENCHMARK(BM_ZOBRAZ_VSE)->ArgName("qt")->Arg(0)->Arg(1);

void crossoverGeneration(benchmark::State& state, std::int32_t count, std::int32_t repeat) {
    std::uint64_t outputs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Session s(View::Null, 20);
        s.form.store.POCET = count;
        for (int i = 1; i <= count; ++i) *s.form.store.A[i] = *s.form.store.A[1 + i % 20];
        s.form.SpinEdit2.setValue(repeat);
        s.form.CheckBox2.setChecked(true);
        const auto before = s.form.random.outputs();
        state.ResumeTiming();
        s.form.Button4Click();
        outputs += s.form.random.outputs() - before;
    }
    reportOutputs(state, outputs);
}

void BM_Crossover120(benchmark::State& state) { crossoverGeneration(state, 120, 60); }
BENCHMARK(BM_Crossover120);
void BM_Crossover253(benchmark::State& state) { crossoverGeneration(state, 253, 60); }
BENCHMARK(BM_Crossover253);

// A 99-cycle roulette run at 120 individuals, mutation on at intensity 100.
void BM_RouletteRun(benchmark::State& state) {
    std::uint64_t outputs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Session s(static_cast<View>(state.range(0)), 120);
        s.form.CheckBox1.setChecked(true);
        s.form.SpinEdit6.setValue(99);
        const auto before = s.form.random.outputs();
        state.ResumeTiming();
        s.form.Button8Click();
        s.show();
        outputs += s.form.random.outputs() - before;
    }
    reportOutputs(state, outputs);
}
BENCHMARK(BM_RouletteRun)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// "do_T" with its defaults on 120 individuals.
void BM_TournamentRun(benchmark::State& state) {
    std::uint64_t outputs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Session s(static_cast<View>(state.range(0)), 120);
        const auto before = s.form.random.outputs();
        state.ResumeTiming();
        s.form.Button2Click();
        s.show();
        outputs += s.form.random.outputs() - before;
    }
    reportOutputs(state, outputs);
}
BENCHMARK(BM_TournamentRun)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Floors: the raw generator outputs a case consumes and, for the roulette run, one
// extended-precision logarithm per rank draw.
struct Work {
    std::uint64_t outputs;
    std::uint64_t rankDraws;
};

Work rouletteWork() {
    Session s(View::Null, 120);
    s.form.CheckBox1.setChecked(true);
    s.form.SpinEdit6.setValue(99);
    const auto outputs = s.form.random.outputs();
    const auto draws = s.form.random.longDraws();
    s.form.Button8Click();
    return {s.form.random.outputs() - outputs, s.form.random.longDraws() - draws};
}

Work tournamentWork() {
    Session s(View::Null, 120);
    const auto outputs = s.form.random.outputs();
    s.form.Button2Click();
    return {s.form.random.outputs() - outputs, 0};
}

void floorOf(benchmark::State& state, Work work) {
    std::mt19937 engine(0);
    long double x = 1.5L;
    for (auto _ : state) {
        for (std::uint64_t i = 0; i < work.outputs; ++i) benchmark::DoNotOptimize(engine());
        for (std::uint64_t i = 0; i < work.rankDraws; ++i) {
            benchmark::DoNotOptimize(std::log(x));
            x += 1.0L;
        }
    }
    state.counters["outputs"] = static_cast<double>(work.outputs);
    state.counters["logs"] = static_cast<double>(work.rankDraws);
}

void BM_RouletteRunFloor(benchmark::State& state) { floorOf(state, rouletteWork()); }
BENCHMARK(BM_RouletteRunFloor)->Unit(benchmark::kMillisecond);
void BM_TournamentRunFloor(benchmark::State& state) { floorOf(state, tournamentWork()); }
BENCHMARK(BM_TournamentRunFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gasort

int main(int argc, char** argv) {
#ifdef GASORT_BENCH_QT
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gasort::useDesignedFont();
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
