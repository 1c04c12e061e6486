#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "window/canvas.h"

namespace gasort::web {

// A text for the page to paint on its box, its top-left corner `top` CSS pixels down a sheet.
struct TextToPaint {
    std::string_view text;
    std::int32_t font;   // 0x00BBGGRR
    std::int32_t brush;  // 0x00BBGGRR
    int top;
};

// The page's text drawing, for pictures of texts that are then copied.
class TextPainter {
public:
    virtual ~TextPainter() = default;
    // The width of the text's box in CSS pixels.
    virtual int textWidth(std::string_view text) = 0;
    // Paints each text on its box at the sheet's left edge, as the page draws a text in place,
    // onto a transparent sheet of `width` x `height` device pixels (the ratio's multiple of
    // CSS pixels), and writes the sheet's pixels row by row as RGBA bytes.
    virtual void paintSheet(std::span<const TextToPaint> texts, int width, int height,
                            std::uint32_t* pixels) = 0;
};

// The strip drawn into its own pixels at a whole pixel ratio, as RGBA bytes for the page's
// canvas: a text is a copy of its picture, painted by the page once per colour pair. A redraw
// writes 275 short texts of few kinds, and the page rasterising each of them cost more than
// the rest of a run's click. Texts are recorded as they come and drawn by finish(), so that
// the pictures a redraw lacks are painted on one sheet, which the page reads back at once.
class StripPixels : public Canvas {
public:
    // `width` x `height` CSS pixels at `ratio` device pixels each; a text box is `textHeight`
    // CSS pixels high.
    StripPixels(int width, int height, int ratio, int textHeight, TextPainter& painter);

    int width() const override { return width_; }
    int height() const override { return height_; }
    void setBrushColor(std::int32_t colour) override { brush_ = colour; }
    void fillRect(int left, int top, int right, int bottom) override;
    void setFontColor(std::int32_t colour) override { font_ = colour; }
    void textOut(int x, int y, const std::string& text) override;

    // Draws what was recorded since the last call, in order, into the pixels.
    void finish();
    // The pixels, row by row, as RGBA bytes (0xAABBGGRR on a little-endian machine).
    std::span<const std::uint32_t> pixels() const { return pixels_; }
    int pixelWidth() const { return width_ * ratio_; }
    int pixelHeight() const { return height_ * ratio_; }
    int ratio() const { return ratio_; }
    // How many pictures are kept; past kMostPictures they are all dropped after a redraw.
    std::size_t pictureCount() const { return pictures_.size(); }
    static constexpr std::size_t kMostPictures = 4096;

private:
    struct Picture {
        int width = 0;  // device pixels
        std::vector<std::uint32_t> pixels;
    };
    struct PictureKey {
        std::string text;
        std::uint64_t colours;
        bool operator==(const PictureKey&) const = default;
    };
    struct PictureKeyHash {
        std::size_t operator()(const PictureKey& key) const;
    };
    // A fill (picture < 0) or a text's picture, in device pixels.
    struct Step {
        int left;
        int top;
        int right;
        int bottom;
        std::uint32_t colour;
        int picture;
    };

    int pictureOf(const std::string& text);
    int widthOf(const std::string& text);
    void paintMissing();
    // The part of a step's rectangle that lies on the strip.
    Step clipped(const Step& step) const;
    void fill(const Step& step);
    void copy(const Step& step);

    int width_;
    int height_;
    int ratio_;
    int textHeight_;
    TextPainter& painter_;
    std::int32_t brush_ = 0xFFFFFF;
    std::int32_t font_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::vector<Step> steps_;
    std::vector<Picture> pictures_;
    std::unordered_map<PictureKey, int, PictureKeyHash> pictureIndex_;
    std::vector<std::pair<PictureKey, int>> missing_;  // not painted yet, with their index
    std::unordered_map<std::string, int> widths_;      // CSS pixels
};

}  // namespace gasort::web
