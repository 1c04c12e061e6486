#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "strip/picture_index.h"
#include "strip/text_painter.h"

namespace gasort {

// Pictures of texts on their boxes, one per text and colour pair, in device pixels: a redraw
// of the strip writes 275 short texts of few kinds in few colours, and drawing a text costs a
// front-end far more than copying its picture. A picture asked for is painted with the others
// that are missing by paintMissing(), on as few sheets as they fit, because reading a sheet
// back costs the page more than painting it.
class TextPictures {
public:
    TextPictures(int ratio, int textHeight, PixelFormat format, TextPainter& painter);

    // The number of the picture of `text` in these colours (0x00BBGGRR).
    int pictureOf(std::string_view text, std::int32_t font, std::int32_t brush);
    // A picture's width in device pixels; its height is the text box's.
    int width(int picture) const { return pictures_[static_cast<std::size_t>(picture)].width; }
    // A picture's pixels, row by row without gaps; painted once paintMissing() ran.
    const std::uint32_t* pixels(int picture) const {
        return pictures_[static_cast<std::size_t>(picture)].pixels.data();
    }
    int height() const { return textHeight_ * ratio_; }
    void paintMissing();

    // The colours keep changing: past kMost pictures, forgetAllPastMost() starts over. Numbers
    // handed out before are void then.
    void forgetAllPastMost();
    std::size_t size() const { return pictures_.size(); }
    static constexpr std::size_t kMost = 4096;

private:
    struct Picture {
        int width = 0;
        std::vector<std::uint32_t> pixels;
    };
    struct Missing {
        std::string text;
        std::int32_t font;
        std::int32_t brush;
        int picture;
    };

    int widthOf(std::string_view text);
    void paintSheet(std::span<const Missing> missing, std::vector<std::uint32_t>& sheet);

    int ratio_;
    int textHeight_;
    PixelFormat format_;
    TextPainter& painter_;
    std::vector<Picture> pictures_;
    PictureIndex index_;
    std::vector<Missing> missing_;
    std::unordered_map<std::string, int> widths_;  // logical pixels
};

}  // namespace gasort
