#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace gasort {

// How a batch or sweep shows its progress on stderr.
enum class ProgressMode {
    Terminal,  // one line, redrawn in place
    Lines,     // a line at every tenth of the runs
    Quiet,     // none
};

// The progress of a batch or sweep. On a terminal, one line redrawn at most ten times a
// second: the runs done of all, the percentage, runs per second and the time left; it ends
// with the rate and the time taken. Elsewhere "sweep: 300 of 3000 runs done" at every tenth.
class ProgressLine {
public:
    // `command` starts each line; `total` runs in the table, of which `before` were in it
    // already (a resumed table).
    ProgressLine(std::ostream& out, std::string command, std::uint64_t total, std::uint64_t before,
                 ProgressMode mode);

    // `done` runs have ended in `seconds` since this invocation's runs began.
    void update(std::uint64_t done, double seconds);
    // The last state, ending the line on a terminal.
    void finish(std::uint64_t done, double seconds);

    // The text of the line: "batch: 1234 of 3000 runs, 41 %, 250 runs/s, 7 s left".
    std::string text(std::uint64_t done, double seconds, bool ended) const;

private:
    void draw(const std::string& line);

    std::ostream& out_;
    std::string command_;
    std::uint64_t total_, before_;
    ProgressMode mode_;
    std::uint64_t tenths_ = 0;  // the tenths shown as lines
    double drawnAt_ = -1;       // seconds of the last redraw
    std::size_t drawnWidth_ = 0;
};

}  // namespace gasort
