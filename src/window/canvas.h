#pragma once

#include <cstdint>
#include <string>

namespace gasort {

// The drawing surface of the population view: a picture with a solid brush (fills and the
// opaque background of text) and a font colour. Colours are 0x00BBGGRR.
class Canvas {
public:
    virtual ~Canvas() = default;

    // The size of the image the picture lives on, at this moment.
    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void setBrushColor(std::int32_t colour) = 0;
    // Fills from (left, top) up to, not including, (right, bottom).
    virtual void fillRect(int left, int top, int right, int bottom) = 0;
    virtual void setFontColor(std::int32_t colour) = 0;
    // Draws text with its top-left corner at (x, y) on a box of the brush colour.
    virtual void textOut(int x, int y, const std::string& text) = 0;
};

}  // namespace gasort
