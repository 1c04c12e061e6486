#include "lab/tables/shard.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

#include "lab/text/visible_text.h"

namespace gasort {

namespace {

bool readCount(const std::string& text, std::size_t& value) {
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
        return "--shard needs K/N with 1 <= K <= N, not " + visible(text);
    }
    if (read.count > kMostShards) {
        return "--shard: " + std::to_string(read.count) + " shards, more than " +
               std::to_string(kMostShards);
    }
    shard = read;
    return {};
}

std::string runId(const std::string& identity) {
    // FNV-1a: stable across machines and builds, which a standard hash is not.
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : identity) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace gasort
