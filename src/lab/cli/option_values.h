#pragma once

#include <cstdint>
#include <istream>
#include <string>

#include "lab/tables/shard.h"

namespace gasort {

// The most threads and seeds one batch takes: more threads than this only contend for the
// cores, and more seeds than this are hours of a machine, better split into shards.
constexpr std::uint64_t kMaxJobs = 256;
constexpr std::uint64_t kMaxSeeds = 1'000'000;

// The seeds of a batch or sweep, from `first` to `last`.
struct SeedRange {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    std::uint64_t count() const { return std::uint64_t(last) - first + 1; }
};

// The values of the lab's options, read whole and range-checked: each returns what is wrong
// with `text` (the command line puts the option's name before it), or nothing, and sets the
// value only when the text is right.
std::string readJobs(const std::string& text, unsigned& jobs);
std::string readSeeds(const std::string& text, SeedRange& seeds);
// "K/N" with 1 <= K <= N <= kMostShards.
std::string readShard(const std::string& text, Shard& shard);
// Only "." and "," can be read back from a record file.
std::string readDecimalSeparator(const std::string& text, char& separator);

// The same as stream input, by which the command line converts a checked value to its type:
// text that is not right sets failbit.
std::istream& operator>>(std::istream& in, SeedRange& seeds);
std::istream& operator>>(std::istream& in, Shard& shard);

}  // namespace gasort
