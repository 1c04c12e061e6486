#include "lab/charts/chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace gasort {

namespace {

// The plot area inside the picture, leaving room for the axes' labels and the legend.
const QRectF kPlot(70, 60, kChartWidth - 150, kChartHeight - 130);

// The points of one series on the plot: every cycle while there are no more cycles than
// pixel columns; beyond that, per column the least and the largest value, so that a long
// record costs no more to paint than the plot has columns.
class Series {
public:
    explicit Series(std::size_t cycles) : n_(cycles) {
        const auto columns = static_cast<std::size_t>(kPlot.width());
        if (n_ > columns) {
            for (std::size_t c = 0; c <= columns; ++c) starts_.push_back(c * n_ / (columns + 1));
            starts_.push_back(n_);
        }
    }

    double x(std::size_t i) const {
        return n_ <= 1 ? kPlot.center().x() : kPlot.left() + i * kPlot.width() / (n_ - 1);
    }

    bool thinned() const { return !starts_.empty(); }

    // The points value(i) of every cycle, or per column the lowest (`low`) and the highest
    // (`high`) point of its cycles' values.
    template <typename Value>
    std::vector<QPointF> points(Value value, bool low, bool high) const {
        std::vector<QPointF> out;
        if (starts_.empty()) {
            for (std::size_t i = 0; i < n_; ++i) out.emplace_back(x(i), value(i));
            return out;
        }
        for (std::size_t c = 0; c + 1 < starts_.size(); ++c) {
            double least = value(starts_[c]), largest = least;
            for (std::size_t i = starts_[c] + 1; i < starts_[c + 1]; ++i) {
                const double v = value(i);
                least = std::min(least, v);
                largest = std::max(largest, v);
            }
            const double px = x(starts_[c]);
            // On the screen y grows downwards: the largest y is the lowest point.
            if (low) out.emplace_back(px, largest);
            if (high) out.emplace_back(px, least);
        }
        return out;
    }

private:
    std::size_t n_;
    std::vector<std::size_t> starts_;  // the first cycle of each pixel column
};

QPainterPath pathThrough(const std::vector<QPointF>& points) {
    QPainterPath path;
    for (std::size_t i = 0; i < points.size(); ++i) {
        i == 0 ? path.moveTo(points[i]) : path.lineTo(points[i]);
    }
    return path;
}

// Per pixel column a stroke from its lowest to its highest point, and where two neighbouring
// columns do not overlap, a stroke between their nearest ends. Separate short strokes paint
// far faster than one path that runs up and down every column.
QVector<QLineF> columnStrokes(const std::vector<QPointF>& lowHigh) {
    QVector<QLineF> strokes;
    for (std::size_t c = 0; c + 1 < lowHigh.size(); c += 2) {
        const QPointF low = lowHigh[c], high = lowHigh[c + 1];
        strokes.append(QLineF(low, high));
        if (c + 3 >= lowHigh.size()) continue;
        const QPointF nextLow = lowHigh[c + 2], nextHigh = lowHigh[c + 3];
        if (nextHigh.y() > low.y()) strokes.append(QLineF(low, nextHigh));
        if (nextLow.y() < high.y()) strokes.append(QLineF(high, nextLow));
    }
    return strokes;
}

const QColor kMeanColour(70, 130, 180), kBestColour(200, 40, 40), kCountColour(60, 150, 60);
const QColor kBandColour(70, 130, 180, 60);

// The axes, the cycles' ticks along the bottom and the captions.
void drawFrame(QPainter& p, const Axis& left, const Axis& right, const Series& series,
               std::size_t n) {
    drawAxes(p, left, &right);
    const double cycleStep = std::max(tickStep(std::max<double>(n, 2) - 1, 10), 1.0);
    for (double c = 0; c <= n - 1 + 1e-9; c += cycleStep) {
        const double px = series.x(static_cast<std::size_t>(c));
        p.drawLine(QPointF(px, kPlot.bottom()), QPointF(px, kPlot.bottom() + 4));
        p.drawText(QRectF(px - 30, kPlot.bottom() + 6, 60, 16), Qt::AlignCenter,
                   QString::number(c + 1));
    }
    p.drawText(QRectF(kPlot.left(), kPlot.bottom() + 24, kPlot.width(), 18), Qt::AlignCenter,
               "cycle (record line)");
    drawSideCaption(p, 16, kPlot.center().y(), -90, "penalty E");
    drawSideCaption(p, kChartWidth - 14, kPlot.center().y(), 90, "best count");
}

// The band of one standard deviation around the mean.
void drawBand(QPainter& p, const std::vector<CycleRecord>& cycles, const Axis& left,
              const Series& series) {
    std::vector<QPointF> band = series.points(
        [&](std::size_t i) { return left.y(cycles[i].mean + std::sqrt(cycles[i].variance)); },
        false, true);
    const std::vector<QPointF> lower = series.points(
        [&](std::size_t i) {
            return left.y(std::max(0.0, cycles[i].mean - std::sqrt(cycles[i].variance)));
        },
        true, false);
    band.insert(band.end(), lower.rbegin(), lower.rend());
    QPainterPath bandPath = pathThrough(band);
    bandPath.closeSubpath();
    p.fillPath(bandPath, kBandColour);
    if (cycles.size() == 1) {  // a band one cycle wide has no width; show it as a bar
        p.fillRect(QRectF(band[0].x() - 4, band[0].y(), 8, band[1].y() - band[0].y()), kBandColour);
    }
}

// The line of one field of every cycle against `axis`.
template <typename Field>
void drawLine(QPainter& p, const std::vector<CycleRecord>& cycles, const Series& series,
              QColor colour, Qt::PenStyle style, Field CycleRecord::*field, const Axis& axis) {
    const auto y = [&](std::size_t i) { return axis.y(double(cycles[i].*field)); };
    p.setPen(QPen(colour, 2, style));
    if (!series.thinned()) {
        p.drawPath(pathThrough(series.points(y, true, true)));
    } else {
        p.drawLines(columnStrokes(series.points(y, true, true)));
    }
    // A single cycle is a point, which a path does not show.
    if (cycles.size() == 1) {
        p.setBrush(colour);
        p.drawEllipse(QPointF(series.x(0), y(0)), 3.5, 3.5);
        p.setBrush(Qt::NoBrush);
    }
}

}  // namespace

void paintChart(QPaintDevice& device, const std::vector<CycleRecord>& cycles,
                const std::string& title) {
    QPainter p(&device);
    beginChart(p, title);
    double largest = 0;
    std::int32_t largestCount = 1;
    for (const CycleRecord& c : cycles) {
        largest = std::max({largest, c.mean + std::sqrt(c.variance), double(c.best)});
        largestCount = std::max(largestCount, c.bestCount);
    }
    const Axis left = axisFor(largest, kPlot, false);
    const Axis right = axisFor(largestCount, kPlot, true);
    const Series series(cycles.size());
    drawFrame(p, left, right, series, cycles.size());

    p.setClipRect(kPlot);
    drawBand(p, cycles, left, series);
    drawLine(p, cycles, series, kMeanColour, Qt::SolidLine, &CycleRecord::mean, left);
    drawLine(p, cycles, series, kBestColour, Qt::SolidLine, &CycleRecord::best, left);
    drawLine(p, cycles, series, kCountColour, Qt::DashLine, &CycleRecord::bestCount, right);
    p.setClipping(false);

    drawLegend(p, kPlot.left(), 40,
               {{"best E", kBestColour, false, Qt::SolidLine},
                {"mean", kMeanColour, false, Qt::SolidLine},
                {"mean +/- standard deviation", kBandColour, true, Qt::SolidLine},
                {"best count (right axis)", kCountColour, false, Qt::DashLine}});
}

std::string writeChart(const std::string& file, const std::vector<CycleRecord>& cycles,
                       const std::string& title) {
    return writePicture(file, title,
                        [&](QPaintDevice& device) { paintChart(device, cycles, title); });
}

}  // namespace gasort
