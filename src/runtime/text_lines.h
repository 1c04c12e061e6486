#pragma once

#include <cstdint>
#include <istream>
#include <string>

namespace gasort {

// Reads the lines of a text file written on any system: a line ends at LF, CR LF or a lone
// CR, and a UTF-8 byte-order mark at the start of the file is skipped.
class TextLines {
public:
    explicit TextLines(std::istream& in) : in_(in) {}

    // The next line without its line end; false at the end of the stream. `ended` tells
    // whether the line had a line end (the last line of a file may lack one).
    bool next(std::string& line, bool* ended = nullptr);
    // The bytes read so far: where the next line starts, counted from where reading began.
    std::uint64_t offset() const { return offset_; }

private:
    std::istream& in_;
    bool started_ = false;
    std::uint64_t offset_ = 0;
};

}  // namespace gasort
