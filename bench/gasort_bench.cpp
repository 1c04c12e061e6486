// Speed of the program's operations, headless (a canvas that draws nothing) and, where the
// window is built, through the window's picture on the offscreen platform.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "evolution/roulette.h"
#include "population/ordering.h"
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

// A form wired to the chosen view, with a population made by "New". Headless, the redraws
// only keep their columns; through the window they also tell Image1 to repaint.
struct Session {
    explicit Session(View view, std::int32_t count) {
#ifdef GASORT_BENCH_QT
        if (view == View::Qt) {
            // One image for all sessions, as the window keeps its one Image1.
            static PopulationImage shared;
            shared.resize(639, 250);
            image = &shared;
            image->setView(&form.view);
            form.onRedraw = [this] { image->redrawn(); };
        }
#else
        (void)view;
#endif
        form.SpinEdit1.setValue(count);
        form.Button1Click();
    }
    // The paint that follows when control returns to the window: the last redraw's picture.
    void show() {
#ifdef GASORT_BENCH_QT
        if (image) benchmark::DoNotOptimize(image->picture().constBits());
#endif
    }
    ~Session() {
#ifdef GASORT_BENCH_QT
        if (image) image->setView(nullptr);
#endif
    }
    TForm1 form;
#ifdef GASORT_BENCH_QT
    PopulationImage* image = nullptr;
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
    // The population of "New" with 20, repeated up to `count` individuals, restored before
    // every call.
    Session s(View::Null, 20);
    std::vector<T_SET> population;
    for (int i = 1; i <= count; ++i) population.push_back(*s.form.store.A[1 + i % 20]);
    s.form.SpinEdit2.setValue(repeat);
    s.form.CheckBox2.setChecked(true);
    std::uint64_t outputs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.form.store.POCET = count;
        for (int i = 1; i <= count; ++i) *s.form.store.A[i] = population[i - 1];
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

// The sort that opens "Crossover", on an unordered population.
void BM_SortByPenalty(benchmark::State& state) {
    Store store;
    Generator random;
    const auto count = static_cast<std::int32_t>(state.range(0));
    store.POCET = count;
    std::vector<std::int32_t> penalties;
    for (int i = 1; i <= count; ++i) penalties.push_back(random.Random(127));
    for (auto _ : state) {
        for (int i = 1; i <= count; ++i) store.A[i]->E = penalties[i - 1];
        sortByPenalty(store, 1, count);
    }
}
BENCHMARK(BM_SortByPenalty)->Arg(120)->Arg(253);

// The store and the generator as they stand, to start every iteration of a run from the
// same state (the results depend on slot contents, not on which record a slot points to).
struct Restart {
    explicit Restart(const TForm1& form) : random(form.random), POCET(form.store.POCET) {
        for (int i = 0; i < kStoreSize; ++i) records[i] = *form.store.A[i];
    }
    void apply(TForm1& form) const {
        for (int i = 0; i < kStoreSize; ++i) *form.store.A[i] = records[i];
        form.store.POCET = POCET;
        form.random = random;
    }
    std::array<T_SET, kStoreSize> records;
    Generator random;
    std::int32_t POCET;
};

// Runs a handler from the same state in every iteration; the restart is timed too (about a
// microsecond), alike in both views.
template <typename Prepare, typename Run>
void runCase(benchmark::State& state, Prepare prepare, Run run) {
    Session s(static_cast<View>(state.range(0)), 120);
    prepare(s.form);
    const Restart restart(s.form);
    std::uint64_t outputs = 0;
    for (auto _ : state) {
        restart.apply(s.form);
        const auto before = s.form.random.outputs();
        run(s.form);
        outputs += s.form.random.outputs() - before;
    }
    reportOutputs(state, outputs);
}

// A 99-cycle roulette run at 120 individuals, mutation on at intensity 100.
void BM_RouletteRun(benchmark::State& state) {
    runCase(
        state,
        [](TForm1& form) {
            form.CheckBox1.setChecked(true);
            form.SpinEdit6.setValue(99);
        },
        [](TForm1& form) { form.Button8Click(); });
}
BENCHMARK(BM_RouletteRun)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The runs are measured up to the moment control returns to the window; the one paint that
// follows costs what BM_ZOBRAZ_VSE/qt:1 shows (a redraw and its picture), whatever the length
// of the run.

// "do_T" with its defaults on 120 individuals.
void BM_TournamentRun(benchmark::State& state) {
    runCase(
        state, [](TForm1&) {}, [](TForm1& form) { form.Button2Click(); });
}
BENCHMARK(BM_TournamentRun)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Floors: the raw generator outputs a case consumes and, for the roulette run, the
// extended-precision functions its rank selection cannot do without: per repetition ln Q and
// the exponential of the weight sum, per rank draw one logarithm.
struct Work {
    std::uint64_t outputs;
    std::uint64_t rankDraws;
    std::uint64_t repetitions;
};

Work rouletteWork() {
    Session s(View::Null, 120);
    s.form.CheckBox1.setChecked(true);
    s.form.SpinEdit6.setValue(99);
    const auto outputs = s.form.random.outputs();
    const auto draws = s.form.random.longDraws();
    s.form.Button8Click();
    // The population stays at 120, so every cycle breeds crossoverPairs(120) pairs.
    return {s.form.random.outputs() - outputs, s.form.random.longDraws() - draws,
            99u * static_cast<std::uint64_t>(crossoverPairs(120))};
}

Work tournamentWork() {
    Session s(View::Null, 120);
    const auto outputs = s.form.random.outputs();
    s.form.Button2Click();
    return {s.form.random.outputs() - outputs, 0, 0};
}

void floorOf(benchmark::State& state, Work work) {
    std::mt19937 engine(0);
    long double x = 1.5L;
    for (auto _ : state) {
        for (std::uint64_t i = 0; i < work.outputs; ++i) benchmark::DoNotOptimize(engine());
        for (std::uint64_t i = 0; i < work.rankDraws + work.repetitions; ++i) {
            benchmark::DoNotOptimize(std::log(x));
            x += 1.0L;
        }
        for (std::uint64_t i = 0; i < work.repetitions; ++i) {
            benchmark::DoNotOptimize(std::exp(x * 1e-4L));
            x += 1.0L;
        }
    }
    state.counters["outputs"] = static_cast<double>(work.outputs);
    state.counters["logs"] = static_cast<double>(work.rankDraws + work.repetitions);
    state.counters["exps"] = static_cast<double>(work.repetitions);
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
