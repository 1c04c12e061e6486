#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace gasort::bench {

// Paired cases run 5 repetitions and report their median, minimum and maximum.
inline void withSpread(benchmark::internal::Benchmark* b) {
    b->Repetitions(5)->ReportAggregatesOnly(true);
    b->ComputeStatistics(
        "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
    b->ComputeStatistics(
        "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

inline double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs `work` and adds the thread's CPU time it took to `seconds`. Paired cases time their two
// pieces of work alternately within every iteration, so that a busy machine slows both alike.
template <typename Work>
void addTimed(double& seconds, Work&& work) {
    const double start = threadSeconds();
    work();
    seconds += threadSeconds() - start;
}

}  // namespace gasort::bench
