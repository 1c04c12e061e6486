#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gasort {

// The names nearest to a mistyped one, for "did you mean ...?": those at the least edit
// distance (case and blanks ignored), when that distance is small against the name's length;
// nothing when none is near.
std::vector<std::string> nearestNames(std::string_view typed,
                                      const std::vector<std::string>& names);

// The edit distance (insertions, deletions, substitutions) between two texts.
std::size_t editDistance(std::string_view a, std::string_view b);

}  // namespace gasort
