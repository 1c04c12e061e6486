/*
 * Paints a sweep's summary as a chart in one of two layouts, chosen by paintSweepChart from the
 * count of varied names. With one name, it draws lines over that name's values: the share of runs
 * reaching E = 0 against the left axis, and the median first cycle at 0 with a
 * first-to-third-quartile band against the right axis. With two names, it draws two grids of
 * coloured cells side by side, one for shares and one for medians. writeSweepChart refuses
 * anything but one or two names or an empty list of points, then hands the painting to
 * writePicture. The helpers place values along the x axis, trim numbers for labels and blend
 * colours.
 */
#include "lab/sweep_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "lab/chart_paint.h"

namespace gasort {

namespace {

// The band colour repeats the first-cycle colour with an alpha of 60, so the quartile band lies
// see-through under the median line drawn in the same hue.
const QColor kShareColour(200, 40, 40), kFirstColour(70, 130, 180), kBandColour(70, 130, 180, 60);

// Only text that strtod consumes to its end and that is finite counts as a number, so "", "3x" and
// "inf" give nothing. One such value is enough to make places() space all values evenly.
std::optional<double> numberIn(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) return {};
    return value;
}

// Formats with fixed decimals, then strips trailing zeros and a dangling point: 0.50 becomes
// "0.5", 1.00 becomes "1", and 100.00 becomes "100", because the regex match must reach the end of
// the string.
QString shown(double value, int decimals) {
    return QString::number(value, 'f', decimals).remove(QRegularExpression("\\.?0+$"));
}

// The places of the values along the plot's width: by number when all are numbers, else
// evenly.
std::vector<double> places(const std::vector<std::string>& values, const QRectF& plot) {
    // Spacing by number needs every value to parse, more than one value, and the last above the
    // first, so that the range used as a divisor below is positive.
    std::vector<double> numbers;
    for (const std::string& v : values) {
        if (const auto n = numberIn(v)) numbers.push_back(*n);
    }
    const bool numeric =
        numbers.size() == values.size() && values.size() > 1 && numbers.back() > numbers.front();
    // The 30 px inset keeps the outermost dots and their centred labels off the plot's edges.
    const double inset = 30;
    const double left = plot.left() + inset, width = plot.width() - 2 * inset;
    std::vector<double> xs;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A single value is centred, since both formulas below would divide by zero when there is
        // only one value.
        if (values.size() == 1) {
            xs.push_back(plot.center().x());
        } else if (numeric) {
            // For example, values 1, 2 and 10 over a width of 400 land at left, left + 44.4 and
            // left + 400.
            xs.push_back(left + (numbers[i] - numbers.front()) /
                                    (numbers.back() - numbers.front()) * width);
        } else {
            // Otherwise the values are evenly spaced by index: with four values, i / 3 of the
            // width.
            xs.push_back(left + double(i) / double(values.size() - 1) * width);
        }
    }
    return xs;
}

// Only point[0] of each summary is used, so every point is taken as a value of the single varied
// name.
void paintLines(QPainter& p, const std::string& name, const std::vector<PointSummary>& points) {
    const QRectF plot(70, 60, kChartWidth - 150, kChartHeight - 130);
    std::vector<std::string> values;
    // largest starts at 1, so the right axis still has a range when no run reached 0 or every Q3
    // is 0.
    double largest = 1;
    for (const PointSummary& s : points) {
        values.push_back(s.point[0]);
        if (s.firstQ3) largest = std::max(largest, *s.firstQ3);
    }
    const std::vector<double> xs = places(values, plot);
    const Axis share{1.0, 0.2, plot};
    const Axis first = axisFor(largest, plot, true);
    drawAxes(p, share, &first);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Each value gets a 4 px tick and an 80 px wide label centred on its x.
        p.drawLine(QPointF(xs[i], plot.bottom()), QPointF(xs[i], plot.bottom() + 4));
        p.drawText(QRectF(xs[i] - 40, plot.bottom() + 6, 80, 16), Qt::AlignCenter,
                   QString::fromStdString(values[i]));
    }
    p.drawText(QRectF(plot.left(), plot.bottom() + 24, plot.width(), 18), Qt::AlignCenter,
               QString::fromStdString(name));
    drawSideCaption(p, 16, plot.center().y(), -90, "share of runs reaching E = 0");
    drawSideCaption(p, kChartWidth - 14, plot.center().y(), 90, "first cycle at E = 0");

    // The clip extends 6 px past the plot so the 3.5 px dots at its edges are drawn whole, while
    // lines stay inside the plot.
    p.setClipRect(plot.adjusted(-6, -6, 6, 6));
    // The band and the median line run through the points where some run reached 0.
    QPainterPath band, median;
    // The three quartiles are taken to be set together, because the code below dereferences
    // firstQ1 and firstQ3 wherever firstMedian is set.
    std::vector<std::size_t> reached;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].firstMedian) reached.push_back(i);
    }
    // Points without a median are skipped, so the band and the median line join their neighbours
    // directly across the gap.
    for (std::size_t k = 0; k < reached.size(); ++k) {
        const PointSummary& s = points[reached[k]];
        const QPointF upper(xs[reached[k]], first.y(*s.firstQ3));
        k == 0 ? band.moveTo(upper) : band.lineTo(upper);
        const QPointF middle(xs[reached[k]], first.y(*s.firstMedian));
        k == 0 ? median.moveTo(middle) : median.lineTo(middle);
    }
    // Walks back from right to left along Q1 to close the band into one polygon. For points at x
    // 100 and 200, the path runs Q3@100, Q3@200, Q1@200, Q1@100. The k-- > 0 form stops at 0
    // without the unsigned index wrapping.
    for (std::size_t k = reached.size(); k-- > 0;) {
        band.lineTo(xs[reached[k]], first.y(*points[reached[k]].firstQ1));
    }
    band.closeSubpath();
    p.fillPath(band, kBandColour);
    // Strokes a path with a 2 px pen, then fills a dot wherever the getter yields a y. The brush
    // is reset afterwards so that later shapes are not filled.
    const auto dots = [&](QColor colour, const QPainterPath& path, auto y) {
        p.setPen(QPen(colour, 2));
        p.drawPath(path);
        p.setBrush(colour);
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (const auto v = y(points[i])) p.drawEllipse(QPointF(xs[i], *v), 3.5, 3.5);
        }
        p.setBrush(Qt::NoBrush);
    };
    // The shares line passes through every point, since a share exists even when no run reached 0.
    QPainterPath shares;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF point(xs[i], share.y(points[i].share));
        i == 0 ? shares.moveTo(point) : shares.lineTo(point);
    }
    dots(kFirstColour, median, [&](const PointSummary& s) -> std::optional<double> {
        if (!s.firstMedian) return {};
        return first.y(*s.firstMedian);
    });
    // The share line is drawn after the median, so it lies on top where the two cross.
    dots(kShareColour, shares,
         [&](const PointSummary& s) -> std::optional<double> { return share.y(s.share); });
    p.setClipping(false);

    drawLegend(p, plot.left(), 40,
               {{"share reaching 0", kShareColour, false, Qt::SolidLine},
                {"median first cycle at 0 (right axis)", kFirstColour, false, Qt::SolidLine},
                {"first to third quartile", kBandColour, true, Qt::SolidLine}});
}

// Blends each channel linearly with t clamped to 0..1; for example, t = 0.5 between black and
// white gives mid grey. The result is opaque, since fromRgbF takes a default alpha.
QColor between(QColor from, QColor to, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(from.redF() + t * (to.redF() - from.redF()),
                            from.greenF() + t * (to.greenF() - from.greenF()),
                            from.blueF() + t * (to.blueF() - from.blueF()));
}

// One grid of cells: the first name's values across, the second's upwards.
void paintGrid(QPainter& p, const QRectF& area, const QString& caption,
               const std::vector<std::string>& names, const std::vector<PointSummary>& points,
               bool shares) {
    // Collects the distinct values of each name in the order they are first seen, which follows
    // the points' order. point[1] must exist, so two varied names are needed.
    std::vector<std::string> across, up;
    for (const PointSummary& s : points) {
        if (std::find(across.begin(), across.end(), s.point[0]) == across.end()) {
            across.push_back(s.point[0]);
        }
        if (std::find(up.begin(), up.end(), s.point[1]) == up.end()) up.push_back(s.point[1]);
    }
    // Only the median grid needs a colour range, taken from the smallest and largest medians
    // present.
    double least = 0, largest = 1;
    bool any = false;
    for (const PointSummary& s : points) {
        if (shares || !s.firstMedian) continue;
        least = any ? std::min(least, *s.firstMedian) : *s.firstMedian;
        largest = any ? std::max(largest, *s.firstMedian) : *s.firstMedian;
        any = true;
    }
    // Every distinct value gets an equal share of the area: 340 px across four values gives cells
    // 85 px wide.
    const double w = area.width() / double(across.size()), h = area.height() / double(up.size());
    QFont small = p.font();
    small.setPixelSize(11);
    for (const PointSummary& s : points) {
        const auto column = std::find(across.begin(), across.end(), s.point[0]) - across.begin();
        const auto row = std::find(up.begin(), up.end(), s.point[1]) - up.begin();
        // Rows count up from the bottom, so row 0 ends at area.bottom() and row r starts (r + 1)
        // rows above it.
        const QRectF cell(area.left() + double(column) * w, area.bottom() - double(row + 1) * h, w,
                          h);
        // A median cell where no run reached 0 keeps a grey fill and the text "none".
        QColor fill(235, 235, 235);
        QString text = "none";
        if (shares) {
            fill = between(QColor(247, 252, 245), QColor(0, 109, 44), s.share);
            text = shown(s.share, 2);
        } else if (s.firstMedian) {
            // If every median is equal, the range is zero, so t is 0 and all cells take the
            // lightest colour.
            const double t = largest > least ? (*s.firstMedian - least) / (largest - least) : 0;
            fill = between(QColor(255, 255, 204), QColor(177, 0, 38), t);
            // How many runs the median stands on, as a few runs make a shaky median.
            text = shown(*s.firstMedian, 1) + "\n(" + QString::number(s.reached) + " runs)";
        }
        p.fillRect(cell, fill);
        p.setPen(QColor(255, 255, 255));
        p.drawRect(cell);
        // Text turns white on fills darker than a lightness of 0.45, so it stays readable.
        p.setPen(fill.lightnessF() < 0.45 ? Qt::white : Qt::black);
        p.setFont(small);
        p.drawText(cell, Qt::AlignCenter, text);
    }
    p.setFont(small);
    p.setPen(Qt::black);
    for (std::size_t c = 0; c < across.size(); ++c) {
        p.drawText(QRectF(area.left() + double(c) * w, area.bottom() + 4, w, 16), Qt::AlignCenter,
                   QString::fromStdString(across[c]));
    }
    for (std::size_t r = 0; r < up.size(); ++r) {
        // The row labels sit right-aligned in a 44 px box just left of the grid.
        p.drawText(QRectF(area.left() - 48, area.bottom() - double(r + 1) * h, 44, h),
                   Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(up[r]));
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
    // Anything other than one name is painted as grids, which read names[1]. The one-or-two check
    // in writeSweepChart keeps that in range.
    if (names.size() == 1) {
        paintLines(p, names[0], points);
    } else {
        paintGrid(p, QRectF(90, 70, 340, 350), "share of runs reaching E = 0", names, points, true);
        paintGrid(p, QRectF(540, 70, 340, 350), "median first cycle at E = 0", names, points,
                  false);
    }
}

bool writeSweepChart(const std::string& file, const std::vector<std::string>& names,
                     const std::vector<PointSummary>& points, const std::string& title,
                     std::string& error) {
    // An empty list of points is refused as well, because the painters index into the points and
    // their values.
    if (names.empty() || names.size() > 2 || points.empty()) {
        error = "a sweep chart needs rows of one or two varied names, not " +
                std::to_string(names.size());
        return false;
    }
    return writePicture(
        file, title, [&](QPaintDevice& device) { paintSweepChart(device, names, points, title); },
        error);
}

}  // namespace gasort
