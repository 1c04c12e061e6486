#include "lab/cli/arguments.h"

#include <charconv>

#include "lab/text/visible_text.h"

namespace gasort {

namespace {

// A whole decimal number, digits only (no sign, no blanks, nothing after it).
bool readUnsigned(const std::string& text, std::uint64_t& value, std::string& why) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        why = "'" + visible(text) + "' is not a whole number";
        return false;
    }
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || end != text.data() + text.size()) {
        why = text + " is too large";
        return false;
    }
    return true;
}

}  // namespace

bool readJobs(const std::string& text, unsigned& jobs, std::string& error) {
    std::uint64_t value = 0;
    std::string why;
    if (!readUnsigned(text, value, why)) {
        error = "--jobs: " + why;
        return false;
    }
    if (value < 1 || value > kMaxJobs) {
        error = "--jobs: " + text + " is outside 1 to " + std::to_string(kMaxJobs);
        return false;
    }
    jobs = static_cast<unsigned>(value);
    return true;
}

bool readSeeds(const std::string& text, std::uint32_t& first, std::uint32_t& last,
               std::string& error) {
    const std::size_t dash = text.find('-');
    std::uint64_t a = 0, b = 0;
    std::string why;
    if (dash == std::string::npos) {
        error = "--seeds: '" + visible(text) + "' is not A-B";
        return false;
    }
    if (!readUnsigned(text.substr(0, dash), a, why) ||
        !readUnsigned(text.substr(dash + 1), b, why)) {
        error = "--seeds: " + why;
        return false;
    }
    if (b > UINT32_MAX) {
        error = "--seeds: " + std::to_string(b) + " is beyond the largest seed " +
                std::to_string(UINT32_MAX);
        return false;
    }
    if (a > b) {
        error = "--seeds: the first seed " + std::to_string(a) + " is above the last " +
                std::to_string(b);
        return false;
    }
    if (b - a + 1 > kMaxSeeds) {
        error = "--seeds: " + text + " holds " + std::to_string(b - a + 1) +
                " seeds; one batch takes at most " + std::to_string(kMaxSeeds);
        return false;
    }
    first = static_cast<std::uint32_t>(a);
    last = static_cast<std::uint32_t>(b);
    return true;
}

bool readDecimalSeparator(const std::string& text, char& separator, std::string& error) {
    if (text != "." && text != ",") {
        error = "--decimal-separator: '" + visible(text) + "' is neither . nor ,";
        return false;
    }
    separator = text[0];
    return true;
}

}  // namespace gasort
