#pragma once

#include <cstdint>
#include <string>

namespace gasort {

// The most threads and seeds one batch takes: more threads than this only contend for the
// cores, and every seed keeps a row in memory until the table is printed.
constexpr std::uint64_t kMaxJobs = 256;
constexpr std::uint64_t kMaxSeeds = 1'000'000;

// The values of the lab's options, read whole and range-checked. Each returns false with
// `error` set to the option and the real reason.
bool readJobs(const std::string& text, unsigned& jobs, std::string& error);
bool readSeeds(const std::string& text, std::uint32_t& first, std::uint32_t& last,
               std::string& error);
// Only "." and "," can be read back from a record file.
bool readDecimalSeparator(const std::string& text, char& separator, std::string& error);

}  // namespace gasort
