#include "web_canvas.h"

#include <emscripten/emscripten.h>

// The page's Module.strip draws on the canvas; see page/strip.js.
EM_JS(void, web_strip_fill, (int left, int top, int right, int bottom, int rgb),
      { Module.strip.fill(left, top, right, bottom, rgb); });
EM_JS(void, web_strip_text, (int x, int y, const char* text, int length, int font, int brush),
      { Module.strip.text(x, y, UTF8ToString(text, length), font, brush); });

namespace gasort::web {

std::int32_t WebCanvas::toRgb(std::int32_t colour) {
    const auto c = static_cast<std::uint32_t>(colour);
    return static_cast<std::int32_t>((c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF));
}

void WebCanvas::fillRect(int left, int top, int right, int bottom) {
    web_strip_fill(left, top, right, bottom, toRgb(brush_));
}

void WebCanvas::textOut(int x, int y, const std::string& text) {
    web_strip_text(x, y, text.c_str(), static_cast<int>(text.size()), toRgb(font_), toRgb(brush_));
}

}  // namespace gasort::web
