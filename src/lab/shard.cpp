/*
 * Parses a K/N shard option into a Shard, and accepts it only when both parts are plain decimal
 * counts with 1 <= K <= N.
 */
#include "lab/shard.h"

#include <charconv>

namespace gasort {

namespace {

bool readCount(const std::string& text, std::size_t& value) {
    // Allows at most nine digits and no sign or blank, since from_chars takes neither. The range
    // test then refuses "0/4" and "3/2".
    if (text.empty() || text.size() > 9) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string parseShard(const std::string& text, Shard& shard) {
    const std::size_t slash = text.find('/');
    Shard read;
    if (slash == std::string::npos || !readCount(text.substr(0, slash), read.index) ||
        !readCount(text.substr(slash + 1), read.count) || read.index < 1 ||
        read.index > read.count) {
        return "--shard needs K/N with 1 <= K <= N, not " + text;
    }
    shard = read;
    return {};
}

}  // namespace gasort
