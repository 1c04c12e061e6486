#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace gasort {

// The share K of N of a run's jobs: every N-th job from the K-th on, counted from 1, so that
// the N shards split the jobs between them without overlap and in about equal parts.
struct Shard {
    std::size_t index = 1;
    std::size_t count = 1;
    bool takes(std::uint64_t job) const { return job % count == index - 1; }
    // How many of `total` jobs are this shard's, and the place of its k-th job among all.
    std::uint64_t share(std::uint64_t total) const {
        return total >= index ? (total - index) / count + 1 : 0;
    }
    std::uint64_t job(std::uint64_t k) const { return index - 1 + k * count; }
};

// The most shards of one run: merge follows every shard's table at once.
constexpr std::size_t kMostShards = 10000;

// A short id of a whole batch or sweep, from everything that decides its rows (the command,
// the script, the values, the seeds, the separator), for the shard lines of its tables.
std::string runId(const std::string& identity);

}  // namespace gasort
