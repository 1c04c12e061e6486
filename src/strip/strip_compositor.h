#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "strip/text_pictures.h"
#include "window/canvas.h"

namespace gasort {

// The strip composed into pixels at a whole pixel ratio: fills, and texts as copies of their
// pictures (see TextPictures). Calls are recorded as they come and drawn by finish(), so that
// the pictures a redraw lacks are painted together first.
class StripCompositor : public Canvas {
public:
    // `width` x `height` logical pixels at `ratio` device pixels each, in `format`; a text box
    // is `textHeight` logical pixels high.
    StripCompositor(int width, int height, int ratio, int textHeight, PixelFormat format,
                    TextPainter& painter);

    int width() const override { return width_; }
    int height() const override { return height_; }
    void setBrushColor(std::int32_t colour) override { brush_ = colour; }
    void fillRect(int left, int top, int right, int bottom) override;
    void setFontColor(std::int32_t colour) override { font_ = colour; }
    void textOut(int x, int y, const std::string& text) override;

    // Draws what was recorded since the last call, in order, into `pixels`: pixelWidth() x
    // pixelHeight(), row by row without gaps. What nothing covers keeps its pixels.
    void finish(std::span<std::uint32_t> pixels);
    int pixelWidth() const { return width_ * ratio_; }
    int pixelHeight() const { return height_ * ratio_; }
    int ratio() const { return ratio_; }
    PixelFormat format() const { return format_; }
    // How many pictures of texts are kept; past kMostPictures they are all dropped after a
    // redraw.
    std::size_t pictureCount() const { return pictures_.size(); }
    static constexpr std::size_t kMostPictures = TextPictures::kMost;

private:
    // A fill (picture < 0) or a copy of a text's picture, in device pixels.
    struct Step {
        int left;
        int top;
        int right;
        int bottom;
        std::uint32_t colour;
        int picture;
    };

    // The part of a step's rectangle that lies on the strip.
    Step clipped(const Step& step) const;
    void fill(const Step& step, std::span<std::uint32_t> pixels) const;
    void copy(const Step& step, std::span<std::uint32_t> pixels) const;

    int width_;
    int height_;
    int ratio_;
    PixelFormat format_;
    std::int32_t brush_ = 0xFFFFFF;
    std::int32_t font_ = 0;
    TextPictures pictures_;
    std::vector<Step> steps_;
};

}  // namespace gasort
