#pragma once

#include <cstddef>
#include <string>

namespace gasort {

// The share K of N of a run's jobs: every N-th job from the K-th on, counted from 1, so that
// the N shards split the jobs between them without overlap and in about equal parts.
struct Shard {
    std::size_t index = 1;
    std::size_t count = 1;
    bool takes(std::size_t job) const { return job % count == index - 1; }
};

// Reads "K/N" with 1 <= K <= N; returns what is wrong, or nothing.
std::string parseShard(const std::string& text, Shard& shard);

}  // namespace gasort
