#pragma once

#include <span>
#include <vector>

#include "chart/svg_writer.h"

namespace gasort {

// The parts of a chart's lines and areas that lie within the plot's height. The places stay
// within the plot's width anyway; the clipping is done on the places, in integers, rather
// than left to the renderer, so that every renderer (a browser, Qt's SVG renderer, which
// knows no clip paths) shows the same.

// The pieces of the line through `points` between the heights `top` and `bottom`
// (inclusive), in order; a piece has two points at least.
std::vector<std::vector<Point>> clipLine(std::span<const Point> points, Tenths top, Tenths bottom);

// The polygon `points` cut to the heights `top` to `bottom` (inclusive); empty when nothing
// of it lies between them.
std::vector<Point> clipArea(std::span<const Point> points, Tenths top, Tenths bottom);

}  // namespace gasort
