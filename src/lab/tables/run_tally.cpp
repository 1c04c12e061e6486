/*
 * Keeps running counts over rows: all runs, the runs that reached 0 with a histogram of their
 * first cycle, and the runs with errors along with the first such row. summary takes the median
 * from the histogram.
 */
#include "lab/tables/run_tally.h"

#include <sstream>

#include "runtime/visible_text.h"

namespace gasort {

namespace {

// The first cycle of rank `rank` (from 0) among the counted ones.
std::uint64_t firstAt(const std::map<std::uint64_t, std::uint64_t>& counts, std::uint64_t rank) {
    for (const auto& [first, count] : counts) {
        if (rank < count) return first;
        rank -= count;
    }
    return counts.rbegin()->first;
}

}  // namespace

void RunTally::add(const BatchRow& row) {
    ++runs_;
    if (row.firstCycleBest0) {
        ++reached_;
        ++firsts_[*row.firstCycleBest0];
    }
    if (row.errors == 0) return;
    ++troubled_;
    // Only the first row with errors is kept.
    if (!firstTroubled_) firstTroubled_ = row;
}

std::string RunTally::summary() const {
    std::ostringstream median;
    if (reached_ == 0) {
        median << "none";
    } else if (reached_ % 2 == 1) {
        // With an odd count, the middle rank is used: 3 reached gives rank 1.
        median << firstAt(firsts_, reached_ / 2);
    } else {
        // With an even count, the two middle values are averaged: firsts {10:1, 20:1} give ranks 0
        // and 1, that is 10 and 20, so the median is 15.
        median << (firstAt(firsts_, reached_ / 2 - 1) + firstAt(firsts_, reached_ / 2)) / 2.0;
    }
    std::string text = "summary: " + std::to_string(runs_) + " runs, " + std::to_string(reached_) +
                       " reached 0, median first cycle " + median.str() + ", " +
                       std::to_string(troubled_) + " with errors";
    if (firstTroubled_) {
        text += " (first: seed " + std::to_string(firstTroubled_->seed) + ", " +
                visible(firstTroubled_->firstError) + ")";
    }
    return text + "\n";
}

}  // namespace gasort
