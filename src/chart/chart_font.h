#pragma once

#include <string_view>

#include "chart/svg_text.h"

namespace gasort {

// The charts' face, named in the SVG by family: the renderer (a browser, Qt's SVG renderer)
// finds it, or falls back to its own sans-serif face.
constexpr std::string_view kChartFontFamily = "DejaVu Sans, sans-serif";

// The measures of that face the layout needs (its ascent, descent and advances, in units of
// 1/2048 em), scaled to a size in pixels: where a label goes and whether it fits.
struct ChartFont {
    int pixelSize;

    // The advance of the text, for the spacing of labels that stand side by side. Characters
    // beyond ASCII count as a digit's width.
    Tenths width(std::string_view utf8) const;
    // The advance rounded to whole pixels, as a legend spaces its entries.
    Tenths wholeWidth(std::string_view utf8) const;
    // From one line's baseline to the next (ascent plus descent; the face has no line gap).
    Tenths lineHeight() const;
    // How far below the middle of a line its baseline lies, for text centred on a point.
    Tenths baselineBelowMiddle() const;
};

}  // namespace gasort
