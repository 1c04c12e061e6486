// The program's generator beside the standard library's MT19937, which gives the same outputs.
#include <benchmark/benchmark.h>

#include <random>

#include "bench_support.h"
#include "runtime/mt19937.h"

namespace gasort {
namespace {

// The cost of one output, both engines alternating within every iteration over the same
// number of outputs (a hundred renewals of the state).
void BM_GeneratorVsStd(benchmark::State& state) {
    constexpr int kOutputs = 100 * 624;
    Mt19937 fast(0);
    std::mt19937 standard(0);
    double fastSeconds = 0;
    double standardSeconds = 0;
    for (auto _ : state) {
        bench::addTimed(fastSeconds, [&] {
            for (int i = 0; i < kOutputs; ++i) benchmark::DoNotOptimize(fast());
        });
        bench::addTimed(standardSeconds, [&] {
            for (int i = 0; i < kOutputs; ++i) benchmark::DoNotOptimize(standard());
        });
    }
    const double perOutput = 1e9 / (static_cast<double>(kOutputs) * state.iterations());
    state.counters["fast_ns"] = fastSeconds * perOutput;
    state.counters["std_ns"] = standardSeconds * perOutput;
    state.counters["fast/std"] = fastSeconds / standardSeconds;
}
BENCHMARK(BM_GeneratorVsStd)->Unit(benchmark::kMicrosecond)->Apply(bench::withSpread);

}  // namespace
}  // namespace gasort
