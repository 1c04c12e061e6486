#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "record/record_line.h"

namespace gasort {

// The cycles of a record file as it grows: each read takes only the bytes written since the
// last one, so that following a long record costs what was added, not what it holds. A line
// not yet ended waits for its end; a line that cannot be read is left out.
class RecordFollower {
public:
    // Follows the file at `path` from its start, forgetting the cycles of the one before.
    void follow(const std::string& path);
    // Reads what the file gained; true when that added cycles.
    bool read();

    const std::string& path() const { return path_; }
    const std::vector<CycleRecord>& cycles() const { return cycles_; }

private:
    std::string path_;
    std::uint64_t offset_ = 0;
    std::string partial_;  // the start of a line whose end is not written yet
    std::vector<CycleRecord> cycles_;
};

}  // namespace gasort
