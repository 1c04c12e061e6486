/*
 * Bridges the strip's drawing to the page's script, each EM_JS function passing numbers and a
 * text's address and length into a Module.strip call. WebCanvas forwards each drawing call at once
 * in CSS pixels with colours as 0xRRGGBB; PageTextPainter measures texts and has sheets of them
 * painted and written back into wasm memory; showOnPage hands finished RGBA pixels to the page.
 */
#include "web_canvas.h"

#include <emscripten/emscripten.h>

#include <stdexcept>
#include <vector>

// The page's Module.strip draws on the canvas; see page/strip.js.
EM_JS(void, web_strip_clear, (), { Module.strip.clear(); });
EM_JS(void, web_strip_fill, (int left, int top, int right, int bottom, int rgb),
      { Module.strip.fill(left, top, right, bottom, rgb); });
EM_JS(void, web_strip_text, (int x, int y, const char* text, int length, int font, int brush),
      { Module.strip.text(x, y, UTF8ToString(text, length), font, brush); });
EM_JS(int, web_strip_text_width, (const char* text, int length),
      { return Module.strip.textWidth(UTF8ToString(text, length)); });
// `texts` holds five numbers a text: its characters, their count, font, brush and top.
EM_JS(void, web_strip_paint_sheet,
      (const int* texts, int count, int width, int height, void* pixels), {
          const list = [];
          for (let i = 0; i < count; ++i) {
              // texts is a byte address; shifting it by two indexes the 32-bit heap view, where
              // text i's five entries begin at 5 * i.
              const at = (texts >> 2) + 5 * i;
              list.push({
                  text : UTF8ToString(HEAP32[at], HEAP32[at + 1]),
                  font : HEAP32[at + 2],
                  brush : HEAP32[at + 3],
                  top : HEAP32[at + 4],
              });
          }
          HEAPU8.set(Module.strip.paintSheet(list, width, height), pixels);
      });
// The array views wasm memory in place, four bytes a pixel.
EM_JS(void, web_strip_show, (const void* pixels, int width, int height), {
    Module.strip.show(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width,
                      height);
});

namespace gasort::web {

// Swaps the low and high bytes: 0x00332211, with blue 33, green 22 and red 11, becomes 0x112233.
std::int32_t WebCanvas::toRgb(std::int32_t colour) {
    const auto c = static_cast<std::uint32_t>(colour);
    return static_cast<std::int32_t>((c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF));
}

void WebCanvas::clear() { web_strip_clear(); }

void WebCanvas::fillRect(int left, int top, int right, int bottom) {
    web_strip_fill(left, top, right, bottom, toRgb(brush_));
}

void WebCanvas::textOut(int x, int y, const std::string& text) {
    web_strip_text(x, y, text.c_str(), static_cast<int>(text.size()), toRgb(font_), toRgb(brush_));
}

int PageTextPainter::textWidth(std::string_view text) {
    return web_strip_text_width(text.data(), static_cast<int>(text.size()));
}

void PageTextPainter::paintSheet(std::span<const TextToPaint> texts, const TextSheet& sheet) {
    if (sheet.format != PixelFormat::Rgba) {
        throw std::invalid_argument("the page's canvas reads back RGBA bytes only");
    }
    // Five ints per text in the order the script reads them, the text's address among them as an
    // int.
    std::vector<int> numbers;
    numbers.reserve(texts.size() * 5);
    for (const TextToPaint& t : texts) {
        numbers.insert(numbers.end(),
                       {static_cast<int>(reinterpret_cast<std::uintptr_t>(t.text.data())),
                        static_cast<int>(t.text.size()), WebCanvas::toRgb(t.font),
                        WebCanvas::toRgb(t.brush), t.top});
    }
    // The texts' characters are read from wasm memory during this call, so their views must stay
    // valid until it returns.
    web_strip_paint_sheet(numbers.data(), static_cast<int>(texts.size()), sheet.width, sheet.height,
                          sheet.pixels);
}

void showOnPage(std::span<const std::uint32_t> pixels, int width, int height) {
    web_strip_show(pixels.data(), width, height);
}

}  // namespace gasort::web
