#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "lab/tables/batch.h"

namespace gasort {

// What the runs of a batch or sweep came to, gathered row by row for the line on the
// terminal: its memory follows the distinct first cycles at 0, not the runs.
class RunTally {
public:
    void add(const BatchRow& row);
    std::uint64_t runs() const { return runs_; }
    // "summary: R runs, Z reached 0, median first cycle M, E with errors (first: seed S,
    // ...)" and a line end.
    std::string summary() const;

private:
    std::uint64_t runs_ = 0, reached_ = 0, troubled_ = 0;
    std::map<std::uint64_t, std::uint64_t> firsts_;  // first cycle at 0 -> runs
    std::optional<BatchRow> firstTroubled_;
};

}  // namespace gasort
