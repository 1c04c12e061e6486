/*
 * Paints the chart of a record's cycles onto any Qt paint device and saves it as SVG or PNG.
 * paintChart scales a left axis to the band's top and the best penalty, and a right axis to the
 * best count. It draws grid, ticks and captions, then, clipped to the plot, the deviation band and
 * three lines, and last the legend. writeChart picks the format from the extension, paints into a
 * QSaveFile and reports any failure through `error`.
 */
#include "lab/chart.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

namespace gasort {

namespace {

// The plot area inside the picture, leaving room for the axes' labels and the legend.
const QRectF kPlot(70, 60, kChartWidth - 150, kChartHeight - 130);

// A "nice" step for about `ticks` ticks over `range`.
double tickStep(double range, int ticks) {
    // Takes the power of ten at or below the raw step and widens it to the first of 1, 2, 5 or 10
    // times that power that reaches it. A range of 37 over 6 ticks gives raw 6.17, power 1 and
    // step 10, while a range of 1 gives raw 0.167 and step 0.2.
    const double raw = range / ticks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * magnitude >= raw) return factor * magnitude;
    }
    return 10 * magnitude;
}

// A value scale over the plot's height, with 0 at the bottom edge and `top` at the top edge; y()
// returns a picture coordinate, which grows downwards.
struct Axis {
    double top;  // the value at the top of the plot; the bottom is 0
    double step;
    double y(double value) const { return kPlot.bottom() - value / top * kPlot.height(); }
};

Axis axisFor(double largest) {
    // At least 1, so the logarithm in tickStep stays finite for an empty or all-zero record. The
    // top is rounded up to whole steps, so 37 gives step 10 and top 40.
    const double step = tickStep(std::max(largest, 1.0), 6);
    return {std::ceil(std::max(largest, 1.0) / step) * step, step};
}

}  // namespace

void paintChart(QPaintDevice& device, const std::vector<CycleRecord>& cycles,
                const std::string& title) {
    QPainter p(&device);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, kChartWidth, kChartHeight), Qt::white);
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    p.setFont(font);

    // The left axis must reach the band's upper edge and the best line. The right axis starts from
    // a count of 1, so it never collapses to zero.
    double largest = 0;
    std::int32_t largestCount = 1;
    for (const CycleRecord& c : cycles) {
        largest = std::max({largest, c.mean + std::sqrt(c.variance), double(c.best)});
        largestCount = std::max(largestCount, c.bestCount);
    }
    const Axis left = axisFor(largest);
    const Axis right = axisFor(largestCount);
    const std::size_t n = cycles.size();
    // Cycles spread evenly from the plot's left edge to its right edge. A lone cycle sits at the
    // centre, which avoids dividing by n - 1 = 0.
    const auto x = [&](std::size_t i) {
        return n <= 1 ? kPlot.center().x() : kPlot.left() + i * kPlot.width() / (n - 1);
    };

    // Grid, ticks and labels.
    p.setPen(QPen(QColor(225, 225, 225), 1));
    // The tolerance keeps the top gridline when repeated adding of the step falls just short of
    // `top`.
    for (double v = 0; v <= left.top + 1e-9; v += left.step) {
        p.drawLine(QPointF(kPlot.left(), left.y(v)), QPointF(kPlot.right(), left.y(v)));
    }
    p.setPen(Qt::black);
    p.drawRect(kPlot);
    for (double v = 0; v <= left.top + 1e-9; v += left.step) {
        p.drawLine(QPointF(kPlot.left() - 4, left.y(v)), QPointF(kPlot.left(), left.y(v)));
        p.drawText(QRectF(0, left.y(v) - 8, kPlot.left() - 8, 16),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    for (double v = 0; v <= right.top + 1e-9; v += right.step) {
        p.drawLine(QPointF(kPlot.right(), right.y(v)), QPointF(kPlot.right() + 4, right.y(v)));
        p.drawText(QRectF(kPlot.right() + 8, right.y(v) - 8, 60, 16),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::number(v));
    }
    // Aims for about ten cycle ticks, but never closer than one cycle apart, so each tick lands on
    // a whole cycle. Labels count cycles from 1.
    const double cycleStep = tickStep(std::max<double>(n, 2) - 1, 10);
    for (double c = 0; c <= n - 1 + 1e-9; c += std::max(cycleStep, 1.0)) {
        const double px = x(static_cast<std::size_t>(c));
        p.drawLine(QPointF(px, kPlot.bottom()), QPointF(px, kPlot.bottom() + 4));
        p.drawText(QRectF(px - 30, kPlot.bottom() + 6, 60, 16), Qt::AlignCenter,
                   QString::number(c + 1));
    }
    p.drawText(QRectF(kPlot.left(), kPlot.bottom() + 24, kPlot.width(), 18), Qt::AlignCenter,
               "cycle (record line)");
    // Each side caption is drawn in a rotated frame beside the plot, and save and restore keep the
    // rotation away from later drawing.
    p.save();
    p.translate(16, kPlot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-120, -10, 240, 20), Qt::AlignCenter, "penalty E");
    p.restore();
    p.save();
    p.translate(kChartWidth - 14, kPlot.center().y());
    p.rotate(90);
    p.drawText(QRectF(-120, -10, 240, 20), Qt::AlignCenter, "best count");
    p.restore();
    QFont bold = font;
    bold.setBold(true);
    bold.setPixelSize(14);
    p.setFont(bold);
    p.drawText(QRectF(0, 10, kChartWidth, 24), Qt::AlignCenter, QString::fromStdString(title));
    p.setFont(font);

    // The band of one standard deviation around the mean, then the lines.
    p.setClipRect(kPlot);
    // The band runs along its upper edge from first to last cycle and back along its lower edge,
    // so closing the path gives one filled polygon. The lower edge is clamped at 0, the axis
    // bottom.
    QPainterPath band;
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF upper(x(i), left.y(cycles[i].mean + std::sqrt(cycles[i].variance)));
        i == 0 ? band.moveTo(upper) : band.lineTo(upper);
    }
    for (std::size_t i = n; i-- > 0;) {
        band.lineTo(x(i), left.y(std::max(0.0, cycles[i].mean - std::sqrt(cycles[i].variance))));
    }
    band.closeSubpath();
    const QColor bandColour(70, 130, 180, 60);
    p.fillPath(band, bandColour);
    const auto line = [&](QColor colour, Qt::PenStyle style, auto value, const Axis& axis) {
        p.setPen(QPen(colour, 2, style));
        QPainterPath path;
        for (std::size_t i = 0; i < n; ++i) {
            const QPointF point(x(i), axis.y(value(cycles[i])));
            i == 0 ? path.moveTo(point) : path.lineTo(point);
        }
        p.drawPath(path);
    };
    const QColor meanColour(70, 130, 180), bestColour(200, 40, 40), countColour(60, 150, 60);
    line(
        meanColour, Qt::SolidLine, [](const CycleRecord& c) { return c.mean; }, left);
    line(
        bestColour, Qt::SolidLine, [](const CycleRecord& c) { return double(c.best); }, left);
    line(
        countColour, Qt::DashLine, [](const CycleRecord& c) { return double(c.bestCount); }, right);
    // Clipping ends here because the legend lies above the plot area.
    p.setClipping(false);

    // Legend, above the plot on the right.
    struct Entry {
        const char* text;
        QColor colour;
        bool area;
        Qt::PenStyle style;
    };
    const Entry entries[] = {{"best E", bestColour, false, Qt::SolidLine},
                             {"mean", meanColour, false, Qt::SolidLine},
                             {"mean +/- standard deviation", bandColour, true, Qt::SolidLine},
                             {"best count (right axis)", countColour, false, Qt::DashLine}};
    double lx = kPlot.left();
    // Entries run left to right, each a 24-pixel swatch (a filled bar for the band, a line
    // otherwise), its text 30 pixels in, then a 24-pixel gap after the text's measured width.
    for (const Entry& e : entries) {
        if (e.area) {
            p.fillRect(QRectF(lx, 36, 24, 8), e.colour);
        } else {
            p.setPen(QPen(e.colour, 2, e.style));
            p.drawLine(QPointF(lx, 40), QPointF(lx + 24, 40));
        }
        p.setPen(Qt::black);
        const QString text = QString::fromLatin1(e.text);
        p.drawText(QPointF(lx + 30, 44), text);
        lx += 30 + p.fontMetrics().horizontalAdvance(text) + 24;
    }
}

bool writeChart(const std::string& file, const std::vector<CycleRecord>& cycles,
                const std::string& title, std::string& error) {
    const QString name = QString::fromStdString(file);
    // The format follows the extension in any letter case, and anything else is refused before a
    // file is opened.
    const bool png = name.endsWith(".png", Qt::CaseInsensitive);
    if (!png && !name.endsWith(".svg", Qt::CaseInsensitive)) {
        error = "the chart file must end in .svg or .png: " + file;
        return false;
    }
    // The picture goes to a temporary file beside the target, which takes the target's name
    // only once it is complete: a failed write leaves no truncated chart and no old one lost.
    QSaveFile out(name);
    if (!out.open(QIODevice::WriteOnly)) {
        error = "cannot write " + file + ": " + out.errorString().toStdString();
        return false;
    }
    bool painted = true;
    if (png) {
        // A PNG is painted into an image and then encoded, so `painted` also records whether the
        // encoding and every write succeeded.
        QImage image(kChartWidth, kChartHeight, QImage::Format_RGB32);
        paintChart(image, cycles, title);
        // Encoded in memory first, so that a failed write reports its real reason.
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        painted = image.save(&buffer, "PNG");
        // A short write is retried, so that the failing one tells why.
        for (qint64 done = 0, n = 0; painted && done < encoded.size(); done += n) {
            n = out.write(encoded.constData() + done, encoded.size() - done);
            painted = n > 0;
        }
    } else {
        // The SVG generator streams into the save file while painting, so its write errors show up
        // through flush() and error() below.
        QSvgGenerator svg;
        svg.setOutputDevice(&out);
        svg.setSize(QSize(kChartWidth, kChartHeight));
        svg.setViewBox(QRect(0, 0, kChartWidth, kChartHeight));
        svg.setTitle(QString::fromStdString(title));
        paintChart(svg, cycles, title);
    }
    // The buffer is written out here: commit() does not notice when its own last write fails.
    if (!painted || !out.flush() || out.error() != QFileDevice::NoError) {
        error = "cannot write " + file + ": " + out.errorString().toStdString();
        // Discards the temporary file, so any existing chart stays as it was.
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        error = "cannot write " + file + ": " + out.errorString().toStdString();
        return false;
    }
    return true;
}

}  // namespace gasort
