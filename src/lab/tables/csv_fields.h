#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gasort {

// A free text as one CSV field on one line: control characters shown as escapes, and in
// double quotes (a quote doubled) when it holds a comma or a quote.
std::string csvField(const std::string& text);

// The fields of a CSV line, quoted fields unquoted; nothing when a quote is not closed or
// is followed by more than a comma.
std::optional<std::vector<std::string>> splitCsvLine(const std::string& line);

}  // namespace gasort
