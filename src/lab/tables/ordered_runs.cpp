#include "lab/tables/ordered_runs.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#ifdef GASORT_THREADS
#include <thread>
#endif

namespace gasort {

namespace {

constexpr auto kTick = std::chrono::milliseconds(100);

// The jobs' rows on their way to `take`, shared by the threads that run them.
class Relay {
public:
    Relay(const OrderedRuns& runs, unsigned threads)
        : runs_(runs), next_(runs.first), taken_(runs.first), working_(threads) {}

    // A thread's work: jobs until none is left or the runs stop.
    void work() {
        for (std::uint64_t job; claim(job);) {
            BatchRow row;
            try {
                row = runs_.run(job);
            } catch (...) {
                fail(std::current_exception());
                break;
            }
            ++ended_;
            deliver(job, std::move(row));
        }
        const std::lock_guard<std::mutex> guard(lock_);
        if (--working_ == 0) done_.notify_all();
    }

    // The calling thread's part: ticks until every thread is done, or until the runs are
    // asked to stop twice.
    OrderedEnd watch() {
        std::unique_lock<std::mutex> lock(lock_);
        for (;;) {
            const bool done = done_.wait_for(lock, kTick, [&] { return working_ == 0; });
            const std::uint64_t ended = ended_;
            lock.unlock();
            runs_.tick(ended);
            const int stops = runs_.stops();
            lock.lock();
            if (done) break;
            if (stops >= 2) {
                closed_ = true;
                return {taken_ - runs_.first, true, true};
            }
            // A thread waiting for room must see the stop.
            if (stops == 1) room_.notify_all();
        }
        if (error_) std::rethrow_exception(error_);
        return {taken_ - runs_.first, taken_ < runs_.end, false};
    }

private:
    bool claim(std::uint64_t& job) {
        std::unique_lock<std::mutex> lock(lock_);
        room_.wait(
            lock, [&] { return stopped() || next_ >= runs_.end || next_ < taken_ + kMostWaiting; });
        if (stopped() || next_ >= runs_.end) return false;
        job = next_++;
        return true;
    }

    // Hands on the rows that are next in order. One thread at a time does, outside the lock:
    // a write that waits (for a reader that does not read) keeps neither the other threads
    // nor the watch, which must see a second stop, waiting.
    void deliver(std::uint64_t job, BatchRow row) {
        std::unique_lock<std::mutex> lock(lock_);
        if (closed_) return;
        waiting_.emplace(job, std::move(row));
        if (handing_) return;  // the thread that hands on rows takes this one too
        handing_ = true;
        while (!closed_ && !waiting_.empty() && waiting_.begin()->first == taken_) {
            auto next = waiting_.extract(waiting_.begin());
            lock.unlock();
            const std::exception_ptr error = handOn(next.key(), next.mapped());
            lock.lock();
            if (error) {
                if (!error_) error_ = error;
                closed_ = true;
                break;
            }
            ++taken_;
            room_.notify_all();
        }
        handing_ = false;
        // A thread waiting for room must see a write that failed.
        if (closed_) room_.notify_all();
    }

    // Takes a row, and writes out the rows taken when no next one is ready yet.
    std::exception_ptr handOn(std::uint64_t job, const BatchRow& row) {
        try {
            runs_.take(job, row);
            bool more;
            {
                const std::lock_guard<std::mutex> guard(lock_);
                more = !waiting_.empty() && waiting_.begin()->first == job + 1;
            }
            if (!more) runs_.drained();
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }

    void fail(std::exception_ptr error) {
        const std::lock_guard<std::mutex> guard(lock_);
        if (!error_) error_ = error;
        closed_ = true;
        room_.notify_all();
    }

    bool stopped() const { return closed_ || runs_.stops() > 0; }

    const OrderedRuns& runs_;
    std::mutex lock_;
    std::condition_variable room_;  // for a job to start: rows taken, or a stop
    std::condition_variable done_;  // every thread ended
    std::uint64_t next_, taken_;
    std::atomic<std::uint64_t> ended_{0};
    std::map<std::uint64_t, BatchRow> waiting_;
    unsigned working_ = 0;
    bool closed_ = false;
    bool handing_ = false;  // a thread hands on rows
    std::exception_ptr error_;
};

}  // namespace

OrderedEnd runOrdered(const OrderedRuns& runs) {
    if (runs.first >= runs.end) {
        runs.tick(0);
        return {};
    }
#ifdef GASORT_THREADS
    const unsigned threads = static_cast<unsigned>(
        std::min<std::uint64_t>(std::max(1u, runs.threads), runs.end - runs.first));
    // Kept alive by its threads: when the runs are left, they go on until the process ends.
    const auto relay = std::make_shared<Relay>(runs, threads);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back([relay] { relay->work(); });
    const OrderedEnd end = [&] {
        try {
            return relay->watch();
        } catch (...) {
            for (std::thread& thread : pool) thread.join();
            throw;
        }
    }();
    for (std::thread& thread : pool) end.abandoned ? thread.detach() : thread.join();
    return end;
#else
    // One job after the other, with the same order, ticks and stop.
    OrderedEnd end;
    auto lastTick = std::chrono::steady_clock::now();
    for (std::uint64_t job = runs.first; job < runs.end; ++job) {
        if (runs.stops() > 0) {
            end.stopped = true;
            break;
        }
        runs.take(job, runs.run(job));
        runs.drained();
        ++end.taken;
        if (std::chrono::steady_clock::now() - lastTick >= kTick) {
            lastTick = std::chrono::steady_clock::now();
            runs.tick(end.taken);
        }
    }
    runs.tick(end.taken);
    return end;
#endif
}

}  // namespace gasort
