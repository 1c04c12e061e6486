#pragma once

#include <cstdint>
#include <cstdlib>

namespace gasort::test {

// How many random cases a comparison with the x87 arithmetic tries: `fallback`, or the value
// of the environment variable `name` (the sanitizer build asks for fewer).
inline std::uint64_t sampleCount(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::strtoull(text, nullptr, 10) : fallback;
}

}  // namespace gasort::test
