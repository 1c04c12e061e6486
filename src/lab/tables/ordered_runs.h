#pragma once

#include <cstdint>
#include <functional>

#include "lab/tables/batch.h"

namespace gasort {

// The runs of a table, jobs `first` to `end - 1`, on `threads` threads.
struct OrderedRuns {
    std::uint64_t first = 0;
    std::uint64_t end = 0;
    unsigned threads = 1;
    // The row of job k; called on any thread.
    std::function<BatchRow(std::uint64_t)> run;
    // Takes the rows in the jobs' order, one at a time, each as soon as it and every one
    // before it are done; `drained` follows the rows that became ready together, so that
    // they can be written out at once.
    std::function<void(std::uint64_t, const BatchRow&)> take;
    std::function<void()> drained = [] {};
    // How many times the runs were asked to stop (by a signal): once, no job starts any
    // more and the running ones end; twice, the running ones are left.
    std::function<int()> stops = [] { return 0; };
    // Told how many runs have ended so far, from the calling thread, ten times a second and
    // once at the end.
    std::function<void(std::uint64_t)> tick = [](std::uint64_t) {};
};

struct OrderedEnd {
    std::uint64_t taken = 0;  // rows handed to `take`, from job `first` on
    bool stopped = false;     // asked to stop before every job had run
    // Left while jobs still ran: their threads go on, their rows are never taken, and the
    // process must end without returning through the frames the jobs use.
    bool abandoned = false;
};

// Runs the jobs and hands their rows on in order. The rows that wait for an earlier one are
// all it keeps: a job starts at most kMostWaiting jobs ahead of the next row to take, so the
// memory follows the threads, not the number of runs. Throws what `take` throws (a write
// that failed), once the running jobs have ended.
OrderedEnd runOrdered(const OrderedRuns& runs);

constexpr std::uint64_t kMostWaiting = 4096;

}  // namespace gasort
