/*
 * Renders a batch's or sweep's progress in one of three modes: Terminal redraws one line in place,
 * Lines prints a line each time a further tenth of the total is done, and Quiet prints nothing.
 * The constructor counts the tenths that a resumed table's earlier rows already reached, so those
 * are not printed again. `update` is called repeatedly as runs end, and `finish` once at the end.
 */
#include "lab/tables/progress_line.h"

#include <cstdio>

namespace gasort {

namespace {

// "7 s", "12 min", "3.5 h".
std::string duration(double seconds) {
    char text[32];
    // Under 100 s the time is shown in seconds, under 6000 s in minutes, and otherwise in hours:
    // 5400 s gives "90 min" and 7200 s gives "2.0 h".
    if (seconds < 100) {
        std::snprintf(text, sizeof text, "%.0f s", seconds);
    } else if (seconds < 6000) {
        std::snprintf(text, sizeof text, "%.0f min", seconds / 60);
    } else {
        std::snprintf(text, sizeof text, "%.1f h", seconds / 3600);
    }
    return text;
}

}  // namespace

ProgressLine::ProgressLine(std::ostream& out, std::string command, std::uint64_t total,
                           std::uint64_t before, ProgressMode mode)
    : out_(out), command_(std::move(command)), total_(total), before_(before), mode_(mode) {
    // With 700 of 3000 runs already done, 7000 / 3000 = 2, so the first line appears at 900 runs
    // (tenth 3). A zero total gives 10, so no line is ever printed.
    tenths_ = total_ > 0 ? before_ * 10 / total_ : 10;
}

std::string ProgressLine::text(std::uint64_t done, double seconds, bool ended) const {
    const std::uint64_t all = before_ + done;
    char text[160];
    int length =
        std::snprintf(text, sizeof text, "%s: %llu of %llu runs, %llu %%", command_.c_str(),
                      static_cast<unsigned long long>(all), static_cast<unsigned long long>(total_),
                      static_cast<unsigned long long>(total_ > 0 ? all * 100 / total_ : 100));
    std::string line(text, static_cast<std::size_t>(length));
    // Without any runs done or any time passed there is no rate, so the line shows only the count
    // and the percentage.
    if (done == 0 || seconds <= 0) return line;
    const double rate = static_cast<double>(done) / seconds;
    std::snprintf(text, sizeof text, rate < 10 ? ", %.1f runs/s" : ", %.0f runs/s", rate);
    line += text;
    if (ended) return line + ", " + duration(seconds);
    // The time left is the remaining runs divided by this invocation's rate: 1766 runs left at 250
    // runs/s gives "7 s left".
    return line + ", " + duration(static_cast<double>(total_ - all) / rate) + " left";
}

void ProgressLine::update(std::uint64_t done, double seconds) {
    if (mode_ == ProgressMode::Lines) {
        const std::uint64_t tenths = total_ > 0 ? (before_ + done) * 10 / total_ : 10;
        if (tenths <= tenths_) return;
        tenths_ = tenths;
        out_ << command_ << ": " << before_ + done << " of " << total_ << " runs done\n";
        out_.flush();
    } else if (mode_ == ProgressMode::Terminal && seconds - drawnAt_ >= 0.1) {
        drawnAt_ = seconds;
        draw(text(done, seconds, false));
    }
}

void ProgressLine::finish(std::uint64_t done, double seconds) {
    // In Lines mode the final tenth is printed through update, if it was reached; Quiet mode
    // prints nothing.
    if (mode_ == ProgressMode::Lines) update(done, seconds);
    if (mode_ != ProgressMode::Terminal) return;
    draw(text(done, seconds, true));
    out_ << "\n";
    out_.flush();
}

void ProgressLine::draw(const std::string& line) {
    // Blanks cover what a longer line drawn before left.
    const std::size_t width = line.size();
    // If the line drawn before was 60 characters wide and this one is 55, five blanks follow it.
    out_ << "\r" << line << std::string(drawnWidth_ > width ? drawnWidth_ - width : 0, ' ');
    out_.flush();
    drawnWidth_ = width;
}

}  // namespace gasort
