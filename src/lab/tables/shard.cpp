#include "lab/tables/shard.h"

#include <cstdint>
#include <cstdio>

namespace gasort {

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
