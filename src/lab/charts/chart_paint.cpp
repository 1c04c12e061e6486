/*
 * Shared drawing for the lab's charts on a fixed kChartWidth x kChartHeight picture. A chart
 * starts with beginChart, maps values to heights through Axis objects from axisFor, draws its
 * frame, grid and ticks with drawAxes, and adds captions and a legend. writePicture opens a
 * QSaveFile and lets the caller's paint function draw, either onto an image later encoded as PNG
 * or onto an SVG generator that streams into the file. It commits the file only when painting and
 * writing succeeded.
 */
#include "lab/charts/chart_paint.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "lab/files/picture_target.h"

namespace gasort {

// The axis takes scaleFor's rounded top and step: for a largest value of 37, it spans 0 to 40 with
// ticks every 10.
Axis axisFor(double largest, const QRectF& plot, bool whole) {
    const Scale scale = scaleFor(largest, whole);
    return {scale.top, scale.step, plot};
}

// The whole picture is filled white first, because a new QImage's pixels are not initialised. The
// 12-pixel font is left set for everything drawn afterwards.
void beginChart(QPainter& p, const std::string& title) {
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, kChartWidth, kChartHeight), Qt::white);
    QFont bold("DejaVu Sans");
    bold.setBold(true);
    bold.setPixelSize(14);
    p.setFont(bold);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 10, kChartWidth, 24), Qt::AlignCenter, QString::fromStdString(title));
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    p.setFont(font);
}

void drawAxes(QPainter& p, const Axis& left, const Axis* right) {
    const QRectF& plot = left.plot;
    // Ticks are counted rather than summed, so that no rounding drops the top one.
    const int leftTicks = static_cast<int>(std::lround(left.top / left.step));
    p.setPen(QPen(QColor(225, 225, 225), 1));
    // The grid is drawn before the frame, so the black frame lies over the light grey lines.
    for (int t = 0; t <= leftTicks; ++t) {
        const double y = left.y(t * left.step);
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    p.setPen(Qt::black);
    p.drawRect(plot);
    for (int t = 0; t <= leftTicks; ++t) {
        const double v = t * left.step;
        p.drawLine(QPointF(plot.left() - 4, left.y(v)), QPointF(plot.left(), left.y(v)));
        p.drawText(QRectF(plot.left() - 70, left.y(v) - 8, 62, 16),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    // The right axis shares the plot but has its own top and step, so its ticks need not line up
    // with the grid lines.
    if (right == nullptr) return;
    const int rightTicks = static_cast<int>(std::lround(right->top / right->step));
    for (int t = 0; t <= rightTicks; ++t) {
        const double v = t * right->step;
        p.drawLine(QPointF(plot.right(), right->y(v)), QPointF(plot.right() + 4, right->y(v)));
        p.drawText(QRectF(plot.right() + 8, right->y(v) - 8, 60, 16),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::number(v));
    }
}

void drawSideCaption(QPainter& p, double x, double centreY, int turn, const QString& text) {
    // save and restore undo the translate and rotate. The text box is centred on the origin, so it
    // stays centred on (x, centreY) after turning.
    p.save();
    p.translate(x, centreY);
    p.rotate(turn);
    p.drawText(QRectF(-160, -10, 320, 20), Qt::AlignCenter, text);
    p.restore();
}

void drawLegend(QPainter& p, double x, double y, const std::vector<LegendEntry>& entries) {
    for (const LegendEntry& e : entries) {
        if (e.area) {
            p.fillRect(QRectF(x, y - 4, 24, 8), e.colour);
        } else {
            p.setPen(QPen(e.colour, 2, e.style));
            p.drawLine(QPointF(x, y), QPointF(x + 24, y));
        }
        p.setPen(Qt::black);
        p.drawText(QPointF(x + 30, y + 4), e.text);
        // The next entry starts after the 30-pixel swatch column, this text's width in the current
        // font, and a 24-pixel gap.
        x += 30 + p.fontMetrics().horizontalAdvance(e.text) + 24;
    }
}

std::string writePicture(const std::string& file, const std::string& title,
                         const std::function<void(QPaintDevice&)>& paint) {
    // Any problem with the target is returned before a file is opened.
    if (const std::string problem = pictureTargetProblem(file); !problem.empty()) return problem;
    const QString name = QString::fromStdString(file);
    const bool png = name.endsWith(".png", Qt::CaseInsensitive);
    if (!png && !name.endsWith(".svg", Qt::CaseInsensitive)) {
        return "the chart file must end in .svg or .png: " + file;
    }
    // The picture goes to a temporary file beside the target, which takes the target's name
    // only once it is complete: a failed write leaves no truncated chart and no old one lost.
    QSaveFile out(name);
    const auto failed = [&] {
        return "cannot write " + file + ": " + out.errorString().toStdString();
    };
    if (!out.open(QIODevice::WriteOnly)) return failed();
    bool painted = true;
    if (png) {
        // The PNG is painted in memory on an image of the chart's size.
        QImage image(kChartWidth, kChartHeight, QImage::Format_RGB32);
        paint(image);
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
        // The generator writes into the QSaveFile while `paint` draws; write failures are caught
        // by the flush and error check below.
        QSvgGenerator svg;
        svg.setOutputDevice(&out);
        svg.setSize(QSize(kChartWidth, kChartHeight));
        svg.setViewBox(QRect(0, 0, kChartWidth, kChartHeight));
        svg.setTitle(QString::fromStdString(title));
        paint(svg);
    }
    // The buffer is written out here: commit() does not notice when its own last write fails.
    if (!painted || !out.flush() || out.error() != QFileDevice::NoError) {
        // The error text is read while the device still holds it. Then the temporary file is
        // discarded, so an existing chart stays as it was.
        const std::string problem = failed();
        out.cancelWriting();
        return problem;
    }
    // commit puts the finished temporary file in place under the target's name.
    if (!out.commit()) return failed();
    return {};
}

}  // namespace gasort
