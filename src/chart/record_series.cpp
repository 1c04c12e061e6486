/*
 * Places a record's cycles across the plot's width. When there are more cycles than pixel columns,
 * RecordSeries splits the cycles into one run per column, and points reduces each run to its
 * extremes. x spreads cycles evenly from left to right, and puts a lone cycle at the centre.
 */
#include "chart/record_series.h"

#include <algorithm>

namespace gasort {

RecordSeries::RecordSeries(std::size_t cycles, Tenths left, Tenths right)
    : n_(cycles), left_(left), right_(right) {
    const auto columns = static_cast<std::size_t>((right - left) / 10);
    if (n_ > columns) {
        // With 750 columns there are 751 runs starting at c * n / 751. Because n exceeds the
        // column count, no run is empty. The closing n marks where the last run ends.
        for (std::size_t c = 0; c <= columns; ++c) starts_.push_back(c * n_ / (columns + 1));
        starts_.push_back(n_);
    }
}

Tenths RecordSeries::x(std::size_t cycle) const {
    if (n_ <= 1) return (left_ + right_) / 2;
    const auto span = static_cast<Tenths>(n_ - 1);
    // Rounded half up: cycle 0 lands on left and cycle n - 1 on right.
    return left_ + (2 * static_cast<Tenths>(cycle) * (right_ - left_) + span) / (2 * span);
}

std::vector<Point> RecordSeries::points(const std::function<Tenths(std::size_t)>& y, bool low,
                                        bool high) const {
    std::vector<Point> out;
    if (starts_.empty()) {
        out.reserve(n_);
        for (std::size_t i = 0; i < n_; ++i) out.push_back({x(i), y(i)});
        return out;
    }
    // Two points per run at most; the closing entry of starts_ is only an end.
    out.reserve(2 * starts_.size());
    for (std::size_t c = 0; c + 1 < starts_.size(); ++c) {
        // Each run holds at least one cycle, so starts_[c] is a valid first value.
        Tenths least = y(starts_[c]), largest = least;
        for (std::size_t i = starts_[c] + 1; i < starts_[c + 1]; ++i) {
            const Tenths v = y(i);
            least = std::min(least, v);
            largest = std::max(largest, v);
        }
        const Tenths px = x(starts_[c]);
        // On the screen y grows downwards: the largest y is the lowest point.
        if (low) out.push_back({px, largest});
        if (high) out.push_back({px, least});
    }
    return out;
}

}  // namespace gasort
