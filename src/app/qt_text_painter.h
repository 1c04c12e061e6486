#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <cstdint>
#include <string_view>

#include "strip/text_painter.h"

class QPaintDevice;
class QPainter;

namespace gasort {

// The window's texts on the strip: each on its box filled with the brush colour, in the
// strip's font without antialiasing, so that every pixel of a digit has the individual's
// colour. Measured as drawn on the strip's picture.
class QtTextPainter : public TextPainter {
public:
    QtTextPainter(const QFont& font, const QPaintDevice* picture);

    // The height of a text's box in logical pixels.
    int textHeight() const { return metrics_.height(); }
    int textWidth(std::string_view text) override;
    void paintSheet(std::span<const TextToPaint> texts, const TextSheet& sheet) override;
    // One text's picture at any ratio, for the ratios that the compositor does not serve.
    QImage picture(std::string_view text, std::int32_t font, std::int32_t brush, qreal ratio) const;

private:
    // The text, its box's top-left corner at (0, text.top).
    void paint(QPainter& painter, const TextToPaint& text) const;

    QFont font_;
    QFontMetrics metrics_;
};

}  // namespace gasort
