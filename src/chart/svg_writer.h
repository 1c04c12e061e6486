#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "chart/svg_text.h"

namespace gasort {

struct Rgb {
    std::uint8_t red, green, blue;
};

struct Point {
    Tenths x, y;
    friend bool operator==(const Point&, const Point&) = default;
};

// Writes the elements of an SVG document into a string. Attributes that a call site passes
// as text are written as they are; text content and names are escaped.
class Svg {
public:
    explicit Svg(std::string& out) : out_(out) {}

    // The root element, sized in pixels, and its title (what screen readers say).
    void begin(int width, int height, std::string_view title, std::string_view rootAttributes);
    void end();

    void openGroup(std::string_view attributes);
    void closeGroup();

    void rect(Tenths x, Tenths y, Tenths width, Tenths height, std::string_view attributes = {});
    void circle(Point centre, Tenths radius);
    void line(Point from, Point to);
    // Text with its baseline at y; `anchor` is "start", "middle" or "end".
    void text(Tenths x, Tenths y, std::string_view anchor, std::string_view content,
              std::string_view attributes = {});

    // A path: begin, moves and lines, end.
    void beginPath(std::string_view attributes = {});
    void moveTo(Point p);
    void lineTo(Point p);
    void closePath();
    void endPath();

    // Pieces of attributes.
    void attribute(std::string_view name, Tenths value);
    void colourAttribute(std::string_view name, Rgb colour);
    void raw(std::string_view text) { out_ += text; }

private:
    void pair(Point p);
    std::string& out_;
};

}  // namespace gasort
