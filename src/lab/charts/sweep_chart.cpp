#include "lab/charts/sweep_chart.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "lab/charts/chart_paint.h"
#include "lab/charts/chart_scale.h"
#include "lab/text/decimal_text.h"

namespace gasort {

namespace {

const QColor kShareColour(200, 40, 40), kFirstColour(70, 130, 180), kBandColour(70, 130, 180, 60);
const QColor kShareLow(247, 252, 245), kShareHigh(0, 109, 44);
const QColor kFirstLow(255, 255, 204), kFirstHigh(177, 0, 38), kNoneColour(235, 235, 235);
// Dots closer than this would merge into a bar; the line alone shows the values then.
constexpr double kLeastDotSpacing = 8;

QString shown(double value, int decimals) {
    return QString::number(value, 'f', decimals).remove(QRegularExpression("\\.?0+$"));
}

// "200 runs per point", or "180 to 200 runs per point" when the points differ.
QString runsPerPoint(const std::vector<PointSummary>& points) {
    std::size_t least = points.front().runs, most = least;
    for (const PointSummary& s : points) {
        least = std::min(least, s.runs);
        most = std::max(most, s.runs);
    }
    const QString runs = least == most ? QString::number(least)
                                       : QString::number(least) + " to " + QString::number(most);
    return runs + (most == 1 ? " run per point" : " runs per point");
}

// The places of the values along the plot's width: by number when all are numbers, else
// evenly.
std::vector<double> places(const std::vector<std::string>& values, const QRectF& plot) {
    std::vector<double> numbers;
    for (const std::string& v : values) {
        const auto decimal = canonicalDecimal(v);
        if (const auto n = decimal ? decimalValue(*decimal) : std::nullopt) numbers.push_back(*n);
    }
    const bool numeric =
        numbers.size() == values.size() && values.size() > 1 && numbers.back() > numbers.front();
    const double inset = 30;
    const double left = plot.left() + inset, width = plot.width() - 2 * inset;
    std::vector<double> xs;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values.size() == 1) {
            xs.push_back(plot.center().x());
        } else if (numeric) {
            xs.push_back(left + (numbers[i] - numbers.front()) /
                                    (numbers.back() - numbers.front()) * width);
        } else {
            xs.push_back(left + double(i) / double(values.size() - 1) * width);
        }
    }
    return xs;
}

// The values' labels along a line, as many as fit side by side.
void drawValueLabels(QPainter& p, const std::vector<std::string>& values,
                     const std::vector<double>& xs, double y) {
    const QFontMetricsF metrics(p.font());
    std::vector<double> widths;
    for (const std::string& v : values) {
        widths.push_back(metrics.horizontalAdvance(QString::fromStdString(v)));
    }
    for (const std::size_t i : labelsThatFit(xs, widths, 8)) {
        p.drawLine(QPointF(xs[i], y - 6), QPointF(xs[i], y - 2));
        p.drawText(QRectF(xs[i] - widths[i] / 2 - 2, y, widths[i] + 4, 16), Qt::AlignCenter,
                   QString::fromStdString(values[i]));
    }
}

// One point per pixel column: the highest on the screen (`top`) or the lowest of the points
// in it, so that a band over 10,000 values has no more corners than the plot has columns.
std::vector<QPointF> columnEnvelope(const std::vector<QPointF>& points, bool top) {
    std::vector<QPointF> out;
    for (const QPointF& point : points) {
        if (!out.empty() && std::floor(out.back().x()) == std::floor(point.x())) {
            const double y =
                top ? std::min(out.back().y(), point.y()) : std::max(out.back().y(), point.y());
            out.back().setY(y);
        } else {
            out.push_back(point);
        }
    }
    return out;
}

// A line through the points as separate strokes, at most two per pixel column: from the
// column's lowest to its highest point, and from its last point to the next column's first.
// Short strokes paint far faster than one path through 10,000 points.
QVector<QLineF> columnStrokes(const std::vector<QPointF>& points) {
    struct Column {
        double x, first, last, least, most;
    };
    std::vector<Column> columns;
    for (const QPointF& point : points) {
        if (!columns.empty() && std::floor(columns.back().x) == std::floor(point.x())) {
            Column& c = columns.back();
            c.last = point.y();
            c.least = std::min(c.least, point.y());
            c.most = std::max(c.most, point.y());
        } else {
            columns.push_back({point.x(), point.y(), point.y(), point.y(), point.y()});
        }
    }
    QVector<QLineF> strokes;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].most > columns[c].least) {
            strokes.append(QLineF(columns[c].x, columns[c].least, columns[c].x, columns[c].most));
        }
        if (c + 1 < columns.size()) {
            strokes.append(
                QLineF(columns[c].x, columns[c].last, columns[c + 1].x, columns[c + 1].first));
        }
    }
    return strokes;
}

void paintLines(QPainter& p, const std::string& name, const std::vector<PointSummary>& points) {
    const QRectF plot(70, 60, kChartWidth - 150, kChartHeight - 130);
    std::vector<std::string> values;
    double largest = 1;
    for (const PointSummary& s : points) {
        values.push_back(s.point[0]);
        if (s.firstQ3) largest = std::max(largest, *s.firstQ3);
    }
    const std::vector<double> xs = places(values, plot);
    const Axis share{1.0, 0.2, plot};
    const Axis first = axisFor(largest, plot, true);
    drawAxes(p, share, &first);
    drawValueLabels(p, values, xs, plot.bottom() + 6);
    p.drawText(QRectF(plot.left(), plot.bottom() + 24, plot.width(), 18), Qt::AlignCenter,
               QString::fromStdString(name) + "   (" + runsPerPoint(points) + ")");
    drawSideCaption(p, 16, plot.center().y(), -90, "share of runs reaching E = 0");
    drawSideCaption(p, kChartWidth - 14, plot.center().y(), 90, "first cycle at E = 0");

    p.setClipRect(plot.adjusted(-6, -6, 6, 6));
    // The band and the median line run through the points where some run reached 0.
    std::vector<QPointF> upper, middle, lower, shares;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PointSummary& s = points[i];
        shares.emplace_back(xs[i], share.y(s.share));
        if (!s.firstMedian) continue;
        upper.emplace_back(xs[i], first.y(*s.firstQ3));
        middle.emplace_back(xs[i], first.y(*s.firstMedian));
        lower.emplace_back(xs[i], first.y(*s.firstQ1));
    }
    // The band runs through the points where some run reached 0, at most two per pixel
    // column: the top of the third quartiles and the bottom of the first.
    std::vector<QPointF> band = columnEnvelope(upper, true);
    const std::vector<QPointF> bottom = columnEnvelope(lower, false);
    band.insert(band.end(), bottom.rbegin(), bottom.rend());
    p.setPen(Qt::NoPen);
    p.setBrush(kBandColour);
    p.drawPolygon(band.data(), static_cast<int>(band.size()));
    p.setBrush(Qt::NoBrush);
    double spacing = plot.width();
    for (std::size_t i = 1; i < xs.size(); ++i) spacing = std::min(spacing, xs[i] - xs[i - 1]);
    const auto line = [&](QColor colour, const std::vector<QPointF>& through) {
        p.setPen(QPen(colour, 2));
        p.drawLines(columnStrokes(through));
        if (spacing < kLeastDotSpacing) return;
        p.setBrush(colour);
        for (const QPointF& point : through) p.drawEllipse(point, 3.5, 3.5);
        p.setBrush(Qt::NoBrush);
    };
    line(kFirstColour, middle);
    line(kShareColour, shares);
    p.setClipping(false);

    drawLegend(p, plot.left(), 40,
               {{"share reaching 0", kShareColour, false, Qt::SolidLine},
                {"median first cycle at 0 (right axis)", kFirstColour, false, Qt::SolidLine},
                {"first to third quartile (right axis)", kBandColour, true, Qt::SolidLine}});
}

QColor between(QColor from, QColor to, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(from.redF() + t * (to.redF() - from.redF()),
                            from.greenF() + t * (to.greenF() - from.greenF()),
                            from.blueF() + t * (to.blueF() - from.blueF()));
}

// The colour scale beside a grid: a bar from `low` at the bottom to `high` at the top, with
// the values at both ends.
void drawColourScale(QPainter& p, const QRectF& bar, QColor low, QColor high,
                     const QString& lowText, const QString& highText) {
    QLinearGradient gradient(bar.bottomLeft(), bar.topLeft());
    gradient.setColorAt(0, low);
    gradient.setColorAt(1, high);
    p.fillRect(bar, gradient);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(bar);
    p.setPen(Qt::black);
    p.drawText(QRectF(bar.right() + 3, bar.top() - 8, 44, 16), Qt::AlignLeft | Qt::AlignVCenter,
               highText);
    p.drawText(QRectF(bar.right() + 3, bar.bottom() - 8, 44, 16), Qt::AlignLeft | Qt::AlignVCenter,
               lowText);
}

// The texts of a cell, longest first: each is drawn only when it fits the cell.
std::vector<QString> cellTexts(const PointSummary& s, bool shares) {
    if (shares) return {shown(s.share, 2)};
    if (!s.firstMedian) return {"none", ""};
    // How many runs the median stands on, as a few runs make a shaky median.
    return {shown(*s.firstMedian, 1) + "\n(" + QString::number(s.reached) + " runs)",
            shown(*s.firstMedian, 1), ""};
}

// The values of a grid, the first name's across and the second's upwards, and the column
// and row of each.
struct Grid {
    using Index =
        std::map<std::string, std::size_t, bool (*)(const std::string&, const std::string&)>;
    Index columnOf{valueLess}, rowOf{valueLess};
    std::vector<std::string> across, up;
};

Grid gridOf(const std::vector<PointSummary>& points) {
    Grid grid;
    for (const PointSummary& s : points) {
        grid.columnOf.emplace(s.point[0], 0);
        grid.rowOf.emplace(s.point[1], 0);
    }
    for (auto& [value, index] : grid.columnOf) {
        index = grid.across.size();
        grid.across.push_back(value);
    }
    for (auto& [value, index] : grid.rowOf) {
        index = grid.up.size();
        grid.up.push_back(value);
    }
    return grid;
}

// The least and the largest median first cycle of the points, for the colour scale.
struct FirstRange {
    double least = 0, largest = 1;
    bool any = false;
};

FirstRange firstRange(const std::vector<PointSummary>& points) {
    FirstRange range;
    for (const PointSummary& s : points) {
        if (!s.firstMedian) continue;
        range.least = range.any ? std::min(range.least, *s.firstMedian) : *s.firstMedian;
        range.largest = range.any ? std::max(range.largest, *s.firstMedian) : *s.firstMedian;
        range.any = true;
    }
    return range;
}

QColor cellColour(const PointSummary& s, bool shares, const FirstRange& range) {
    if (shares) return between(kShareLow, kShareHigh, s.share);
    if (!s.firstMedian) return kNoneColour;
    const double t = range.largest > range.least
                         ? (*s.firstMedian - range.least) / (range.largest - range.least)
                         : 0;
    return between(kFirstLow, kFirstHigh, t);
}

// Each point's cell, coloured, with the longest of its texts that fits.
void drawCells(QPainter& p, const QRectF& area, const Grid& grid,
               const std::vector<PointSummary>& points, bool shares, const FirstRange& range,
               const QFontMetricsF& metrics) {
    const double w = area.width() / double(grid.across.size());
    const double h = area.height() / double(grid.up.size());
    for (const PointSummary& s : points) {
        const std::size_t column = grid.columnOf.at(s.point[0]), row = grid.rowOf.at(s.point[1]);
        const QRectF cell(area.left() + double(column) * w, area.bottom() - double(row + 1) * h, w,
                          h);
        const QColor fill = cellColour(s, shares, range);
        p.fillRect(cell, fill);
        p.setPen(QColor(255, 255, 255));
        p.drawRect(cell);
        p.setPen(fill.lightnessF() < 0.45 ? Qt::white : Qt::black);
        for (const QString& text : cellTexts(s, shares)) {
            const QRectF needed = metrics.boundingRect(QRectF(0, 0, 1000, 1000), 0, text);
            if (needed.width() + 4 <= w && needed.height() + 2 <= h) {
                p.drawText(cell, Qt::AlignCenter, text);
                break;
            }
        }
    }
}

// The values along the bottom and up the left side, as many as fit.
void drawGridLabels(QPainter& p, const QRectF& area, const Grid& grid,
                    const QFontMetricsF& metrics) {
    const double w = area.width() / double(grid.across.size());
    const double h = area.height() / double(grid.up.size());
    p.setPen(Qt::black);
    std::vector<double> centres, widths;
    for (std::size_t c = 0; c < grid.across.size(); ++c) {
        centres.push_back(area.left() + (double(c) + 0.5) * w);
        widths.push_back(metrics.horizontalAdvance(QString::fromStdString(grid.across[c])));
    }
    for (const std::size_t c : labelsThatFit(centres, widths, 6)) {
        p.drawText(QRectF(centres[c] - widths[c] / 2 - 2, area.bottom() + 4, widths[c] + 4, 16),
                   Qt::AlignCenter, QString::fromStdString(grid.across[c]));
    }
    // Upwards the labels stand on top of each other: their "widths" are the line height.
    std::vector<double> heights(grid.up.size(), metrics.height());
    centres.clear();
    for (std::size_t r = 0; r < grid.up.size(); ++r) centres.push_back(double(r + 0.5) * h);
    for (const std::size_t r : labelsThatFit(centres, heights, 2)) {
        p.drawText(QRectF(area.left() - 48, area.bottom() - centres[r] - 8, 44, 16),
                   Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(grid.up[r]));
    }
}

// One grid of cells: the first name's values across, the second's upwards.
void paintGrid(QPainter& p, const QRectF& area, const QString& caption,
               const std::vector<std::string>& names, const std::vector<PointSummary>& points,
               bool shares) {
    const Grid grid = gridOf(points);
    const FirstRange range = shares ? FirstRange{} : firstRange(points);
    QFont small = p.font();
    small.setPixelSize(11);
    p.setFont(small);
    const QFontMetricsF metrics(small);
    drawCells(p, area, grid, points, shares, range, metrics);
    drawGridLabels(p, area, grid, metrics);
    const QRectF bar(area.right() + 8, area.top(), 10, area.height());
    if (shares) {
        drawColourScale(p, bar, kShareLow, kShareHigh, "0", "1");
    } else if (range.any) {
        drawColourScale(p, bar, kFirstLow, kFirstHigh, shown(range.least, 1),
                        shown(range.largest, 1));
    }
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);
    p.drawText(QRectF(area.left(), area.bottom() + 22, area.width(), 18), Qt::AlignCenter,
               QString::fromStdString(names[0]));
    drawSideCaption(p, area.left() - 60, area.center().y(), -90, QString::fromStdString(names[1]));
    p.drawText(QRectF(area.left(), area.top() - 24, area.width(), 18), Qt::AlignCenter, caption);
}

}  // namespace

void paintSweepChart(QPaintDevice& device, const std::vector<std::string>& names,
                     const std::vector<PointSummary>& points, const std::string& title) {
    QPainter p(&device);
    beginChart(p, title);
    if (names.size() == 1) {
        paintLines(p, names[0], points);
        return;
    }
    paintGrid(p, QRectF(80, 70, 310, 350), "share of runs reaching E = 0", names, points, true);
    paintGrid(p, QRectF(525, 70, 310, 350), "median first cycle at E = 0 (grey: none reached 0)",
              names, points, false);
    p.drawText(QRectF(0, kChartHeight - 24, kChartWidth, 18), Qt::AlignCenter,
               runsPerPoint(points));
}

std::string writeSweepChart(const std::string& file, const std::vector<std::string>& names,
                            const std::vector<PointSummary>& points, const std::string& title) {
    if (names.empty() || names.size() > 2 || points.empty()) {
        return "a sweep chart needs rows of one or two varied names, not " +
               std::to_string(names.size());
    }
    return writePicture(
        file, title, [&](QPaintDevice& device) { paintSweepChart(device, names, points, title); });
}

}  // namespace gasort
