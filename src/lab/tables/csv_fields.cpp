/*
 * Turns free text into a single CSV field and splits CSV lines back into fields. Double-quoted
 * fields may hold commas, and a doubled quote inside them stands for one quote.
 */
#include "lab/tables/csv_fields.h"

#include "runtime/visible_text.h"

namespace gasort {

std::string csvField(const std::string& text) {
    const std::string shown = visible(text);
    // Control characters are escaped first, so the field stays on one line. Quoting is added only
    // when needed: a"b becomes "a""b".
    if (shown.find_first_of(",\"") == std::string::npos) return shown;
    std::string quoted = "\"";
    for (const char c : shown) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::optional<std::vector<std::string>> splitCsvLine(const std::string& line) {
    // Starting with one empty field makes "" give one empty field, and "a," give "a" and "".
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ',') {
            fields.emplace_back();
        } else if (c == '"' && fields.back().empty()) {
            // A quoted field runs to the quote that is not doubled.
            std::string& field = fields.back();
            for (++i;; ++i) {
                if (i >= line.size()) return std::nullopt;
                if (line[i] != '"') {
                    field += line[i];
                } else if (i + 1 < line.size() && line[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    break;
                }
            }
            // After the closing quote only a comma or the end of the line may follow, so "ab"c
            // gives nothing.
            if (i + 1 < line.size() && line[i + 1] != ',') return std::nullopt;
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

}  // namespace gasort
