#pragma once

#include <string>
#include <string_view>

namespace gasort {

// Renders the chart's SVG document onto a picture of its size and encodes it as PNG into
// `png`. Returns why it cannot, or nothing: a build without Qt Gui and Svg writes SVG only.
std::string renderPng(std::string_view svg, std::string& png);

}  // namespace gasort
