#include "chart/plot_clip.h"

#include <optional>
#include <utility>

namespace gasort {

namespace {

// a / b rounded half away from zero (b is not 0).
Tenths roundedQuotient(Tenths a, Tenths b) {
    if (b < 0) {
        a = -a;
        b = -b;
    }
    return a >= 0 ? (2 * a + b) / (2 * b) : -((-2 * a + b) / (2 * b));
}

// Where the segment from `p` to `q` (which crosses the height y) reaches y.
Point crossing(Point p, Point q, Tenths y) {
    if (y == p.y) return p;
    if (y == q.y) return q;
    return {p.x + roundedQuotient((y - p.y) * (q.x - p.x), q.y - p.y), y};
}

// The part of the segment from p to q within the heights, or nothing.
std::optional<std::pair<Point, Point>> clipSegment(Point p, Point q, Tenths top, Tenths bottom) {
    const auto inside = [&](Point a) { return a.y >= top && a.y <= bottom; };
    if ((p.y < top && q.y < top) || (p.y > bottom && q.y > bottom)) return std::nullopt;
    const auto pull = [&](Point a, Point b) {
        if (inside(a)) return a;
        return crossing(a, b, a.y < top ? top : bottom);
    };
    return std::make_pair(pull(p, q), pull(q, p));
}

// The polygon cut by one horizontal edge: the part at or below y (`keepBelow`: y growing
// downwards, the part with larger y) or at or above it.
std::vector<Point> cutArea(const std::vector<Point>& points, Tenths y, bool keepBelow) {
    const auto kept = [&](Point a) { return keepBelow ? a.y >= y : a.y <= y; };
    std::vector<Point> out;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point p = points[i], q = points[(i + 1) % points.size()];
        if (kept(p)) out.push_back(p);
        if (kept(p) != kept(q)) {
            const Point c = crossing(p, q, y);
            if (out.empty() || !(out.back() == c)) out.push_back(c);
        }
    }
    return out;
}

}  // namespace

std::vector<std::vector<Point>> clipLine(std::span<const Point> points, Tenths top, Tenths bottom) {
    std::vector<std::vector<Point>> pieces;
    bool open = false;  // the last piece goes on from the last segment
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const auto part = clipSegment(points[i], points[i + 1], top, bottom);
        if (!part) {
            open = false;
            continue;
        }
        if (!open || !(pieces.back().back() == part->first)) {
            pieces.push_back({part->first});
        }
        pieces.back().push_back(part->second);
        // A segment that leaves the plot ends its piece.
        open = part->second == points[i + 1];
    }
    return pieces;
}

std::vector<Point> clipArea(std::span<const Point> points, Tenths top, Tenths bottom) {
    std::vector<Point> area(points.begin(), points.end());
    area = cutArea(area, top, true);
    area = cutArea(area, bottom, false);
    return area;
}

}  // namespace gasort
