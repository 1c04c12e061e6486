/*
 * Paints the strip's texts with Qt. paintSheet wraps the caller's pixel buffer as a QImage and
 * paints each text into its own clipped box, filled with the brush colour; picture paints a single
 * text into a fresh image at any ratio. Both go through paint, which puts the baseline at the
 * box's top plus the font's ascent. Widths come from metrics measured on the strip's picture.
 */
#include "qt_text_painter.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <stdexcept>

#include "population_image.h"

namespace gasort {

namespace {

QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QImage::Format qtFormat(PixelFormat format) {
    switch (format) {
        case PixelFormat::Rgba: return QImage::Format_RGBA8888;
        case PixelFormat::Xrgb: return QImage::Format_RGB32;
    }
    // Reached only for a value outside the two enumerated formats.
    throw std::invalid_argument("QtTextPainter: unknown pixel format");
}

}  // namespace

QtTextPainter::QtTextPainter(const QFont& font, const QPaintDevice* picture)
    : font_(font), metrics_(font, picture) {}

int QtTextPainter::textWidth(std::string_view text) {
    // An empty text still gets a one-pixel-wide box, never a zero-wide one.
    return std::max(1, metrics_.horizontalAdvance(qtText(text)));
}

void QtTextPainter::paint(QPainter& painter, const TextToPaint& text) const {
    painter.setPen(PopulationImage::toColor(text.font));
    painter.drawText(0, text.top + metrics_.ascent(), qtText(text.text));
}

void QtTextPainter::paintSheet(std::span<const TextToPaint> texts, const TextSheet& sheet) {
    // The row stride is width times four: both formats have four bytes per pixel and no row
    // padding.
    QImage image(reinterpret_cast<uchar*>(sheet.pixels), sheet.width, sheet.height,
                 static_cast<qsizetype>(sheet.width) * 4, qtFormat(sheet.format));
    image.setDevicePixelRatio(sheet.ratio);
    QPainter painter(&image);
    painter.setFont(font_);
    for (const TextToPaint& text : texts) {
        const QRect box(0, text.top, textWidth(text.text), textHeight());
        // A glyph reaching out of its box stays out of its neighbours' on the sheet, as out
        // of a picture of its own.
        painter.setClipRect(box);
        painter.fillRect(box, PopulationImage::toColor(text.brush));
        paint(painter, text);
    }
}

QImage QtTextPainter::picture(std::string_view text, std::int32_t font, std::int32_t brush,
                              qreal ratio) const {
    const int width = std::max(1, metrics_.horizontalAdvance(qtText(text)));
    // qCeil rounds device pixels up so that the logical box is covered; for example, a width of 7
    // at ratio 1.5 gives 11 device pixels, not 10.
    QImage image(qCeil(width * ratio), qCeil(textHeight() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(PopulationImage::toColor(brush));
    QPainter painter(&image);
    painter.setFont(font_);
    paint(painter, {text, font, brush, 0});
    return image;
}

}  // namespace gasort
