// The PNG charts: the core's SVG as Qt renders it, and the measures of the face the layout
// takes from its own table against the installed face.
#include "lab/charts/chart_png.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRawFont>
#include <filesystem>
#include <fstream>

#include "chart/chart_font.h"
#include "chart/record_chart.h"

namespace gasort {
namespace {

QImage pngOf(const std::string& svg) {
    std::string png;
    EXPECT_EQ(renderPng(svg, png), "");
    return QImage::fromData(QByteArray(png.data(), static_cast<qsizetype>(png.size())), "PNG");
}

int distance(QRgb a, QColor b) {
    return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) +
           std::abs(qBlue(a) - b.blue());
}

TEST(ChartPng, RendersWhatTheSvgDraws) {
    std::ifstream in(std::filesystem::path(GASORT_EXAMPLES) / "roulette.expected-csv");
    std::vector<CycleRecord> cycles;
    std::string error;
    ASSERT_TRUE(readRecord(in, cycles, error)) << error;
    const QImage image = pngOf(recordChartSvg(cycles, "roulette.csv"));
    ASSERT_EQ(image.size(), QSize(900, 500));
    struct Pixel {
        const char* what;
        int x, y;
        QColor colour;
    };
    for (const Pixel& p : {
             Pixel{"the ground", 5, 5, QColor(255, 255, 255)},
             // A line a pixel wide on the boundary of two pixels covers half of each.
             Pixel{"the frame's left edge", 70, 200, QColor(128, 128, 128)},
             Pixel{"a grid line", 400, 245, QColor(225, 225, 225)},
             Pixel{"the legend's best E", 82, 40, QColor(200, 40, 40)},
             Pixel{"the legend's mean", 173, 40, QColor(70, 130, 180)},
             // The band's colour at 60/255 over white.
             Pixel{"the legend's band", 261, 40, QColor(210, 225, 237)},
         }) {
        // Antialiased edges blend a little into their neighbours.
        EXPECT_LT(distance(image.pixel(p.x, p.y), p.colour), 40)
            << p.what << ": " << QColor(image.pixel(p.x, p.y)).name().toStdString();
    }
    // The title is written: dark pixels across the top middle.
    int dark = 0;
    for (int x = 380; x < 520; ++x) {
        for (int y = 14; y < 30; ++y) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(dark, 100);
}

TEST(ChartPng, BrokenSvgIsRefused) {
    std::string png;
    EXPECT_NE(renderPng("<svg", png), "");
}

// The layout's table of advances and vertical measures is the face's own: at 2048 pixels to
// the em a font unit is a pixel.
TEST(ChartFont, TableMatchesTheInstalledFace) {
    const QString file = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(file.toStdString())) GTEST_SKIP() << "no DejaVu Sans";
    const QRawFont face(file, 2048, QFont::PreferNoHinting);
    ASSERT_TRUE(face.isValid());
    const ChartFont font{2048};
    for (char c = ' '; c <= '~'; ++c) {
        const QList<quint32> glyphs = face.glyphIndexesForString(QString(QChar(c)));
        const QList<QPointF> advances =
            face.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
        EXPECT_EQ(font.width(std::string(1, c)), std::llround(advances[0].x() * 10)) << c;
    }
    EXPECT_EQ(font.lineHeight(), std::llround((face.ascent() + face.descent()) * 10));
    EXPECT_EQ(font.baselineBelowMiddle(), std::llround((face.ascent() - face.descent()) * 5));
}

}  // namespace
}  // namespace gasort
