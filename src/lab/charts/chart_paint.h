#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "lab/charts/chart_scale.h"

class QPainter;
class QPaintDevice;

namespace gasort {

constexpr int kChartWidth = 900;
constexpr int kChartHeight = 500;

// A vertical value axis from 0 up, over the height of `plot`.
struct Axis {
    double top;   // the value at the top of the plot
    double step;  // between ticks
    QRectF plot;
    double y(double value) const { return plot.bottom() - value / top * plot.height(); }
};

// An axis from 0 to a round value at or above `largest`; `whole` keeps the ticks at whole
// numbers, for counts.
Axis axisFor(double largest, const QRectF& plot, bool whole);

// Starts a chart: white ground, the chart's font, the title across the top.
void beginChart(QPainter& p, const std::string& title);

// The plot's frame with the grid of `left`, and the ticks and labels of `left` on the left
// and of `right` (when given) on the right.
void drawAxes(QPainter& p, const Axis& left, const Axis* right);

// A caption along the left (turn -90) or the right (turn 90) edge, centred on `centreY`.
void drawSideCaption(QPainter& p, double x, double centreY, int turn, const QString& text);

struct LegendEntry {
    QString text;
    QColor colour;
    bool area;  // a filled box rather than a line
    Qt::PenStyle style;
};

// The legend in a row from (x, y), y being the middle of its line.
void drawLegend(QPainter& p, double x, double y, const std::vector<LegendEntry>& entries);

// Writes what `paint` draws on a kChartWidth x kChartHeight picture as SVG or PNG, by the
// file's extension, only to a new name or over a regular file. Returns why the file cannot be
// written, or nothing.
std::string writePicture(const std::string& file, const std::string& title,
                         const std::function<void(QPaintDevice&)>& paint);

}  // namespace gasort
