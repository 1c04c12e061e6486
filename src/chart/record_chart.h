#pragma once

#include <span>
#include <string>
#include <string_view>

#include "record/record_line.h"

namespace gasort {

// The chart of a record as an SVG document (900 x 500 pixels; no XML prolog, so that it can
// also stand inline in HTML): per cycle the best E, the mean with a band of one standard
// deviation around it, and the best count on a second axis at the right, with axes, ticks,
// captions, a legend and `title` across the top and as the document's <title>. A record
// longer than the plot is wide is drawn as the least and the largest value of each pixel
// column, so that its cost follows the plot's width beyond reading the cycles once. No cycles
// give the empty frame with a note. Every number is written from integers: the same cycles
// give the same bytes on every processor.
std::string recordChartSvg(std::span<const CycleRecord> cycles, std::string_view title);

// The same into `out`, which is cleared first and keeps its capacity: a caller that redraws
// the chart often (the page, after every action that wrote record lines) reuses one buffer.
void writeRecordChartSvg(std::string& out, std::span<const CycleRecord> cycles,
                         std::string_view title);

}  // namespace gasort
