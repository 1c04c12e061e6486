/*
 * Appends SVG markup straight onto a string the caller owns, so the document is the calls in the
 * order they are made. Callers must pair begin with end, openGroup with closeGroup and beginPath
 * with endPath. Between a path's begin and end only moveTo, lineTo and closePath may be called,
 * since they write into the open d attribute. Lengths and places go through appendTenths as
 * decimal text from integers. Title and text content are escaped; attribute strings pass through
 * unchanged.
 */
#include "chart/svg_writer.h"

namespace gasort {

// The viewBox repeats the size, so one user unit is one pixel. rootAttributes is appended right
// after role="img" and so needs its own leading space.
void Svg::begin(int width, int height, std::string_view title, std::string_view rootAttributes) {
    out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
    appendInteger(out_, width);
    out_ += "\" height=\"";
    appendInteger(out_, height);
    out_ += "\" viewBox=\"0 0 ";
    appendInteger(out_, width);
    out_ += ' ';
    appendInteger(out_, height);
    out_ += "\" role=\"img\"";
    out_ += rootAttributes;
    out_ += ">\n<title>";
    appendEscaped(out_, title);
    out_ += "</title>\n";
}

void Svg::end() { out_ += "</svg>\n"; }

void Svg::openGroup(std::string_view attributes) {
    out_ += "<g";
    out_ += attributes;
    out_ += ">\n";
}

void Svg::closeGroup() { out_ += "</g>\n"; }

void Svg::rect(Tenths x, Tenths y, Tenths width, Tenths height, std::string_view attributes) {
    out_ += "<rect";
    attribute("x", x);
    attribute("y", y);
    attribute("width", width);
    attribute("height", height);
    out_ += attributes;
    out_ += "/>\n";
}

void Svg::circle(Point centre, Tenths radius) {
    out_ += "<circle";
    attribute("cx", centre.x);
    attribute("cy", centre.y);
    attribute("r", radius);
    out_ += "/>\n";
}

// The path carries no attributes of its own, so how it looks depends on what encloses it.
void Svg::line(Point from, Point to) {
    beginPath();
    moveTo(from);
    lineTo(to);
    endPath();
}

void Svg::text(Tenths x, Tenths y, std::string_view anchor, std::string_view content,
               std::string_view attributes) {
    out_ += "<text";
    attribute("x", x);
    attribute("y", y);
    // "start" is SVG's default anchor, so the attribute is left out for it.
    if (anchor != "start") {
        out_ += " text-anchor=\"";
        out_ += anchor;
        out_ += '"';
    }
    out_ += attributes;
    out_ += '>';
    appendEscaped(out_, content);
    out_ += "</text>\n";
}

void Svg::beginPath(std::string_view attributes) {
    out_ += "<path";
    out_ += attributes;
    out_ += " d=\"";
}

// Point{125, -5} is written "12.5 -0.5", so moveTo gives "M12.5 -0.5".
void Svg::pair(Point p) {
    appendTenths(out_, p.x);
    out_ += ' ';
    appendTenths(out_, p.y);
}

void Svg::moveTo(Point p) {
    out_ += 'M';
    pair(p);
}

void Svg::lineTo(Point p) {
    out_ += 'L';
    pair(p);
}

void Svg::closePath() { out_ += 'Z'; }

void Svg::endPath() { out_ += "\"/>\n"; }

void Svg::attribute(std::string_view name, Tenths value) {
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    appendTenths(out_, value);
    out_ += '"';
}

// Each channel becomes two lowercase hex digits, high nibble first; Rgb{0, 109, 44} is written
// "#006d2c".
void Svg::colourAttribute(std::string_view name, Rgb colour) {
    constexpr char kHex[] = "0123456789abcdef";
    out_ += ' ';
    out_ += name;
    out_ += "=\"#";
    for (const std::uint8_t c : {colour.red, colour.green, colour.blue}) {
        out_ += kHex[c >> 4];
        out_ += kHex[c & 15];
    }
    out_ += '"';
}

}  // namespace gasort
