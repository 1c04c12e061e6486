#include "chart/chart_font.h"

#include <array>
#include <cstdint>

namespace gasort {

namespace {

// DejaVu Sans 2.37 (Debian's fonts-dejavu-core): its vertical metrics (hhea) and the advances
// of the printable ASCII characters, space to tilde (hmtx), in font units.
constexpr std::int64_t kUnitsPerEm = 2048;
constexpr std::int64_t kAscent = 1901, kDescent = 483;
constexpr std::array<std::int64_t, 95> kAdvances = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716};
constexpr std::int64_t kOtherAdvance = 1303;

std::int64_t advanceUnits(std::string_view utf8) {
    std::int64_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            units += kAdvances[byte - 0x20];
        } else if (byte >= 0xC0 || byte < 0x20 || byte == 0x7F) {
            // The first byte of a character beyond ASCII, or a control character (shown as
            // a replacement character).
            units += kOtherAdvance;
        }
    }
    return units;
}

// A positive ratio rounded half up.
std::int64_t rounded(std::int64_t numerator, std::int64_t denominator) {
    return (numerator + denominator / 2) / denominator;
}

}  // namespace

Tenths ChartFont::width(std::string_view utf8) const {
    return rounded(advanceUnits(utf8) * pixelSize * 10, kUnitsPerEm);
}

Tenths ChartFont::wholeWidth(std::string_view utf8) const {
    return pixels(rounded(advanceUnits(utf8) * pixelSize, kUnitsPerEm));
}

Tenths ChartFont::lineHeight() const {
    return rounded((kAscent + kDescent) * pixelSize * 10, kUnitsPerEm);
}

Tenths ChartFont::baselineBelowMiddle() const {
    return rounded((kAscent - kDescent) * pixelSize * 10, 2 * kUnitsPerEm);
}

}  // namespace gasort
