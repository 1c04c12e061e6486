#pragma once

#include <cstdint>
#include <string>

#include "window/canvas.h"

namespace gasort::web {

// The strip's picture on the page's <canvas id="Image1">: every call is handed to the page's
// drawing functions in CSS pixels, which scale it to the screen's pixels.
class WebCanvas : public Canvas {
public:
    WebCanvas(int width, int height) : width_(width), height_(height) {}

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

}  // namespace gasort::web
