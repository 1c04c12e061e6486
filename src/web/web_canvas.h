#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "strip/text_painter.h"
#include "window/canvas.h"

namespace gasort::web {

// The strip's picture on the page's <canvas id="Image1">, drawn call by call: every call is
// handed to the page's drawing functions in CSS pixels, which scale it to the screen's pixels.
// At a whole pixel ratio the core's StripCompositor composes the strip instead.
class WebCanvas : public Canvas {
public:
    WebCanvas(int width, int height) : width_(width), height_(height) {}

    // Clears the page's canvas for a new picture. At a fractional ratio the picture's last row
    // and column of device pixels are only partly covered, and would otherwise build up over
    // the pictures before.
    void clear();

    int width() const override { return width_; }
    int height() const override { return height_; }
    void setBrushColor(std::int32_t colour) override { brush_ = colour; }
    void fillRect(int left, int top, int right, int bottom) override;
    void setFontColor(std::int32_t colour) override { font_ = colour; }
    void textOut(int x, int y, const std::string& text) override;

    // 0x00BBGGRR as the page's 0xRRGGBB.
    static std::int32_t toRgb(std::int32_t colour);

private:
    int width_;
    int height_;
    std::int32_t brush_ = 0xFFFFFF;
    std::int32_t font_ = 0;
};

// The page's own text drawing, for the compositor's pictures of texts: CSS pixels are the
// logical pixels, and the sheet is read back as RGBA bytes (PixelFormat::Rgba only).
class PageTextPainter : public TextPainter {
public:
    int textWidth(std::string_view text) override;
    void paintSheet(std::span<const TextToPaint> texts, const TextSheet& sheet) override;
};

// Puts `width` x `height` pixels in PixelFormat::Rgba onto the page's canvas, which has their
// size.
void showOnPage(std::span<const std::uint32_t> pixels, int width, int height);

}  // namespace gasort::web
