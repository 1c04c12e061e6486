#pragma once

#include <cstddef>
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
        std::size_t call;  // fills and texts counted together, from 0
    };
    struct Text {
        int x, y;
        std::string text;
        std::int32_t font;
        std::int32_t brush;
        std::size_t call;
    };

    // The strip's size unless told otherwise.
    explicit RecordingCanvas(int width = 639, int height = 250) : width_(width), height_(height) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    void setBrushColor(std::int32_t colour) override { brush_ = colour; }
    void fillRect(int left, int top, int right, int bottom) override {
        fills.push_back({left, top, right, bottom, brush_, fills.size() + texts.size()});
    }
    void setFontColor(std::int32_t colour) override { font_ = colour; }
    void textOut(int x, int y, const std::string& text) override {
        texts.push_back({x, y, text, font_, brush_, fills.size() + texts.size()});
    }

    // Texts drawn at x.
    std::vector<Text> column(int x) const;

    std::vector<Fill> fills;
    std::vector<Text> texts;

private:
    int width_;
    int height_;
    std::int32_t brush_ = -1;
    std::int32_t font_ = -1;
};

}  // namespace gasort::test
