/*
 * Finds the candidate names closest to a typed one by Levenshtein distance over folded text. It
 * keeps every candidate tied at the smallest distance within a length-dependent limit.
 */
#include "script/nearest_names.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace gasort {

namespace {

// Keeps letters and digits only, lowercased, so "No B:" folds to "nob".
std::string folded(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return out;
}

}  // namespace

std::size_t editDistance(std::string_view a, std::string_view b) {
    // Single-row dynamic programming: row[j] holds the distance from the first i characters of a
    // to the first j of b. `diagonal` keeps the previous row's row[j-1] before it is overwritten.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::vector<std::string> nearestNames(std::string_view typed,
                                      const std::vector<std::string>& names) {
    const std::string wanted = folded(typed);
    // A long mistyped name may be further off than a short one and still be recognisable.
    const std::size_t limit = std::max<std::size_t>(2, wanted.size() / 3);
    std::size_t best = limit + 1;
    std::vector<std::string> nearest;
    for (const std::string& name : names) {
        const std::size_t distance = editDistance(wanted, folded(name));
        if (distance > limit) continue;
        if (distance < best) {
            best = distance;
            nearest.clear();
        }
        if (distance == best && std::find(nearest.begin(), nearest.end(), name) == nearest.end()) {
            nearest.push_back(name);
        }
    }
    // An empty folded name matches nothing, even though short candidates would fall within the
    // limit.
    return wanted.empty() ? std::vector<std::string>{} : nearest;
}

}  // namespace gasort
