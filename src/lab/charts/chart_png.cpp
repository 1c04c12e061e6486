// PNG charts: the core's SVG rendered by Qt's SVG renderer, so that the PNG shows what the
// SVG does.
#include "lab/charts/chart_png.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>

#include "chart/chart_frame.h"

namespace gasort {

namespace {

// Qt's own notes (a missing runtime folder, font fallbacks) are no concern of the user: the
// chart's errors are reported by what the rendering returns.
void quietQt(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

std::string renderPng(std::string_view svg, std::string& png) {
    // Text needs the fonts of a GUI application: the program's own when it has one (the
    // tests), else one for this picture, on the offscreen platform unless one is named.
    std::unique_ptr<QGuiApplication> app;
    if (QCoreApplication::instance() == nullptr) {
        qInstallMessageHandler(quietQt);
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char name[] = "gasort-lab";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    if (!renderer.isValid()) return "the chart's SVG cannot be rendered";
    QImage image(kChartWidth, kChartHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return "the chart cannot be encoded as PNG";
    png.assign(encoded.constData(), static_cast<std::size_t>(encoded.size()));
    return {};
}

}  // namespace gasort
