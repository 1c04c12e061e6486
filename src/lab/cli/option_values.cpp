/*
 * Reads the lab's option values from text. Each reader returns an empty string on success, or what
 * is wrong, and writes its output only when the text is right. readUnsigned is the digit check the
 * others build on, and readWhole turns a reader into a stream extraction operator, as the
 * command-line parser converts values.
 */
#include "lab/cli/option_values.h"

#include <charconv>
#include <iterator>

#include "runtime/visible_text.h"

namespace gasort {

namespace {

// A whole decimal number, digits only (no sign, no blanks, nothing after it).
std::string readUnsigned(const std::string& text, std::uint64_t& value) {
    // Refuses signs, blanks and empty text, so "-1", "+3" and " 5" all fail here.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return "'" + visible(text) + "' is not a whole number";
    }
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports out of range for numbers above 2^64-1.
    if (problem != std::errc() || end != text.data() + text.size()) return text + " is too large";
    return {};
}

// The whole of what a stream holds from here on.
std::string rest(std::istream& in) {
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <typename Value>
std::istream& readWhole(std::istream& in, Value& value,
                        std::string (*read)(const std::string&, Value&)) {
    // Consumes the rest of the stream and sets failbit on any problem, leaving `value` untouched.
    if (!read(rest(in), value).empty()) in.setstate(std::ios::failbit);
    return in;
}

}  // namespace

std::string readJobs(const std::string& text, unsigned& jobs) {
    std::uint64_t value = 0;
    if (std::string why = readUnsigned(text, value); !why.empty()) return why;
    // Zero is refused as well: "0" and "300" both fall outside 1 to 256.
    if (value < 1 || value > kMaxJobs) {
        return text + " is outside 1 to " + std::to_string(kMaxJobs);
    }
    jobs = static_cast<unsigned>(value);
    return {};
}

std::string readSeeds(const std::string& text, SeedRange& seeds) {
    // Splits at the first dash, so in "1-2-3" the second part "2-3" fails as not a whole number,
    // and "5-" fails on its empty second part.
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos) return "'" + visible(text) + "' is not A-B";
    std::uint64_t a = 0, b = 0;
    std::string why = readUnsigned(text.substr(0, dash), a);
    if (why.empty()) why = readUnsigned(text.substr(dash + 1), b);
    if (!why.empty()) return why;
    // This is checked before a > b, so once both pass, a <= b <= UINT32_MAX and both casts below
    // are exact.
    if (b > UINT32_MAX) {
        return std::to_string(b) + " is beyond the largest seed " + std::to_string(UINT32_MAX);
    }
    if (a > b) {
        return "the first seed " + std::to_string(a) + " is above the last " + std::to_string(b);
    }
    // The count is inclusive: "1-1000000" is 1000000 seeds and passes, while "0-1000000" is
    // 1000001 and is refused.
    if (b - a + 1 > kMaxSeeds) {
        return text + " holds " + std::to_string(b - a + 1) + " seeds; one batch takes at most " +
               std::to_string(kMaxSeeds);
    }
    seeds = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b)};
    return {};
}

std::string readShard(const std::string& text, Shard& shard) {
    const std::size_t slash = text.find('/');
    std::uint64_t index = 0, count = 0;
    if (slash == std::string::npos || !readUnsigned(text.substr(0, slash), index).empty() ||
        !readUnsigned(text.substr(slash + 1), count).empty() || index < 1 || index > count) {
        return "'" + visible(text) + "' is not K/N with 1 <= K <= N";
    }
    if (count > kMostShards) {
        return std::to_string(count) + " shards, more than " + std::to_string(kMostShards);
    }
    shard = {static_cast<std::size_t>(index), static_cast<std::size_t>(count)};
    return {};
}

std::string readDecimalSeparator(const std::string& text, char& separator) {
    if (text != "." && text != ",") return "'" + visible(text) + "' is neither . nor ,";
    separator = text[0];
    return {};
}

std::istream& operator>>(std::istream& in, SeedRange& seeds) {
    return readWhole(in, seeds, readSeeds);
}

std::istream& operator>>(std::istream& in, Shard& shard) { return readWhole(in, shard, readShard); }

}  // namespace gasort
