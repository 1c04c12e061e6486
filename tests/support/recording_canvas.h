#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "window/canvas.h"

namespace gasort::test {

// Keeps every drawing call, with the brush and font colour in force at the time.
class RecordingCanvas : public Canvas {
public:
    struct Fill {
        int left, top, right, bottom;
        std::int32_t brush;
    };
    struct Text {
        int x, y;
        std::string text;
        std::int32_t font;
        std::int32_t brush;
    };

    int width() const override { return 639; }
    int height() const override { return 250; }
    void setBrushColor(std::int32_t colour) override { brush_ = colour; }
    void fillRect(int left, int top, int right, int bottom) override {
        fills.push_back({left, top, right, bottom, brush_});
    }
    void setFontColor(std::int32_t colour) override { font_ = colour; }
    void textOut(int x, int y, const std::string& text) override {
        texts.push_back({x, y, text, font_, brush_});
    }

    // Texts drawn at x.
    std::vector<Text> column(int x) const;

    std::vector<Fill> fills;
    std::vector<Text> texts;

private:
    std::int32_t brush_ = -1;
    std::int32_t font_ = -1;
};

}  // namespace gasort::test
