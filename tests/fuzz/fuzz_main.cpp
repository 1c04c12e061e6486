// Long fuzzing runs: gasort_fuzz [--seeds A-B] [--actions N]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "fuzz/action_fuzzer.h"

// Options are read in pairs, so a last option with no value after it is ignored, and an unknown
// option is skipped together with its value.
int main(int argc, char** argv) {
    std::uint64_t first = 1;
    std::uint64_t last = 1;
    std::uint64_t actions = 100000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seeds") == 0) {
            // A range such as "--seeds 3-5" sets first to 3 and last to 5; a lone number such as
            // "--seeds 7" sets only first, so with last still 1 the loop below runs no seed.
            std::sscanf(argv[i + 1], "%lu-%lu", &first, &last);
        } else if (std::strcmp(argv[i], "--actions") == 0) {
            actions = std::strtoull(argv[i + 1], nullptr, 10);
        }
    }
    int failures = 0;
    // Each seed runs in its own temporary directory, which is removed after the run; the exit code
    // is 1 if any seed reported a problem.
    for (std::uint64_t seed = first; seed <= last; ++seed) {
        const auto dir =
            std::filesystem::temp_directory_path() / ("gasort-fuzz-main-" + std::to_string(seed));
        const auto start = std::chrono::steady_clock::now();
        gasort::test::ActionFuzzer fuzzer(seed, dir);
        const std::string problem = fuzzer.run(actions);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("seed %lu: %lu actions in %.1f s: %s\n", seed, actions, seconds,
                    problem.empty() ? "ok" : problem.c_str());
        // The tally is a std::map, so the counts print sorted by name.
        for (const auto& [what, times] : fuzzer.tally()) {
            std::printf("  %-32s %lu\n", what.c_str(), times);
        }
        failures += problem.empty() ? 0 : 1;
        std::filesystem::remove_all(dir);
    }
    return failures == 0 ? 0 : 1;
}
