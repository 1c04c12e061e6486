/*
 * Splits a stream into lines by reading its buffer byte by byte, and counts in offset_ every byte
 * consumed, including line ends and a skipped mark.
 */
#include "runtime/text_lines.h"

namespace gasort {

bool TextLines::next(std::string& line, bool* ended) {
    line.clear();
    if (ended != nullptr) *ended = false;
    std::streambuf* buffer = in_.rdbuf();
    if (buffer == nullptr || !in_.good()) return false;
    constexpr int kEnd = std::char_traits<char>::eof();
    if (!started_) {
        started_ = true;
        // An editor's byte-order mark is no part of the first line; a partial one is text.
        static constexpr char kMark[] = "\xEF\xBB\xBF";
        std::size_t matched = 0;
        while (matched < 3 && buffer->sgetc() == static_cast<unsigned char>(kMark[matched])) {
            buffer->sbumpc();
            ++matched;
            ++offset_;
        }
        // The bytes of a partial mark were already consumed, so they become the start of the first
        // line.
        if (matched < 3) line.assign(kMark, matched);
    }
    for (int c; (c = buffer->sbumpc()) != kEnd;) {
        ++offset_;
        if (c == '\n' || c == '\r') {
            // A CR followed by LF makes one line end; consuming the LF here keeps it from
            // producing an empty line.
            if (c == '\r' && buffer->sgetc() == '\n') {
                buffer->sbumpc();
                ++offset_;
            }
            if (ended != nullptr) *ended = true;
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
    // A last line without a line end is still returned; failbit is added only when nothing was
    // read, while eofbit alone already stops every later call.
    in_.setstate(line.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
    return !line.empty();
}

}  // namespace gasort
