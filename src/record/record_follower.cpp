/*
 * Follows a growing record file by reopening it on each read call and taking only the bytes past
 * the last offset. Complete lines become CycleRecords, and a trailing partial line waits in
 * partial_ until its newline arrives. follow resets all of this for a new path.
 */
#include "record/record_follower.h"

#include <fstream>
#include <string_view>

namespace gasort {

void RecordFollower::follow(const std::string& path) {
    path_ = path;
    offset_ = 0;
    partial_.clear();
    cycles_.clear();
}

bool RecordFollower::read() {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return false;
    in.seekg(static_cast<std::streamoff>(offset_));
    std::string added((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (added.empty()) return false;
    offset_ += added.size();
    partial_ += added;
    const std::size_t before = cycles_.size();
    std::size_t start = 0;
    for (std::size_t end; (end = partial_.find('\n', start)) != std::string::npos;
         start = end + 1) {
        std::string_view line(partial_.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        CycleRecord cycle;
        // A line for which readRecordLine returns a non-empty result is dropped.
        if (readRecordLine(line, cycle).empty()) cycles_.push_back(cycle);
    }
    partial_.erase(0, start);
    return cycles_.size() != before;
}

}  // namespace gasort
