#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "strip/pixel_format.h"

namespace gasort {

// A text to paint on its box, the box's top-left corner `top` logical pixels down a sheet.
struct TextToPaint {
    std::string_view text;
    std::int32_t font;   // 0x00BBGGRR
    std::int32_t brush;  // 0x00BBGGRR
    int top;
};

// Device pixels to paint pictures of texts on, row by row without gaps.
struct TextSheet {
    int width;
    int height;
    int ratio;  // device pixels a logical pixel
    PixelFormat format;
    std::uint32_t* pixels;
};

// A front-end's text drawing, for pictures of texts that the strip's compositor copies.
class TextPainter {
public:
    virtual ~TextPainter() = default;
    // The width of the text's box in logical pixels.
    virtual int textWidth(std::string_view text) = 0;
    // Paints each text on its box at the sheet's left edge, pixel for pixel as the front-end
    // draws a text in place at the sheet's ratio, in the sheet's format. Only the boxes are
    // read back; what lies beside them may hold anything.
    virtual void paintSheet(std::span<const TextToPaint> texts, const TextSheet& sheet) = 0;
};

}  // namespace gasort
