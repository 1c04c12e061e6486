/*
 * Wraps a PopulationImage so the strip's Canvas contract can be checked against the window's real
 * drawing. The draw method hands Canvas calls to the image, and colourAt and shows read its
 * resulting picture through DevicePixels, which is given the picture's logical size and its device
 * pixel ratio.
 */
#pragma once

// The window's strip under the one contract of a Canvas (tests/strip/canvas_contract.h), at
// the pixel ratio of the program that runs it.

#include <QFontMetrics>
#include <algorithm>
#include <functional>
#include <string>

#include "population_image.h"
#include "strip/canvas_contract.h"

namespace gasort::test {

class PopulationImageProbe {
public:
    PopulationImageProbe(int width, int height) { image_.resize(width, height); }

    void draw(const std::function<void(Canvas&)>& calls) { image_.drawPicture(calls); }
    std::int32_t colourAt(int x, int y) { return shown().colourAt(x, y); }
    Area textBox(int x, int y, const std::string& text) const {
        QFont crisp = image_.font();
        crisp.setStyleStrategy(QFont::NoAntialias);
        const QFontMetrics metrics(crisp);
        // The width is at least 1, so empty text still gives a box one pixel wide and the font's
        // height tall.
        const int width = std::max(1, metrics.horizontalAdvance(QString::fromStdString(text)));
        return {x, y, x + width, y + metrics.height()};
    }
    bool shows(Area area, std::int32_t colour) { return shown().shows(area, colour); }

private:
    DevicePixels<std::function<std::int32_t(int, int)>> shown() {
        const QImage& picture = image_.picture();
        // The ratio is truncated to an int, so a ratio of 1.5 counts as 1.
        const auto ratio = static_cast<int>(picture.devicePixelRatio());
        const QSize size = picture.deviceIndependentSize().toSize();
        return {size.width(), size.height(), ratio, [&picture](int x, int y) {
                    const QRgb pixel = picture.pixel(x, y);
                    // Packs blue into the high byte and red into the low one, so pure red reads as
                    // 0x0000FF.
                    return static_cast<std::int32_t>(qBlue(pixel) << 16 | qGreen(pixel) << 8 |
                                                     qRed(pixel));
                }};
    }

    PopulationImage image_;
};

}  // namespace gasort::test
