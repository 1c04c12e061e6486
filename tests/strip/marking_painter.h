#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "strip/text_painter.h"

namespace gasort::test {

// Paints a text's box in its brush colour with the font colour in the box's top-left device
// pixel; a text is as many logical pixels wide as it has characters, and kTextHeight high.
class MarkingPainter : public TextPainter {
public:
    int textWidth(std::string_view text) override { return static_cast<int>(text.size()); }
    void paintSheet(std::span<const TextToPaint> texts, const TextSheet& sheet) override {
        sheets.emplace_back();
        for (const TextToPaint& t : texts) {
            sheets.back().emplace_back(t.text);
            const int top = t.top * sheet.ratio;
            const int right = textWidth(t.text) * sheet.ratio;
            for (int y = top; y < top + kTextHeight * sheet.ratio && y < sheet.height; ++y) {
                for (int x = 0; x < right; ++x) {
                    const bool mark = x == 0 && y == top;
                    sheet.pixels[y * sheet.width + x] =
                        pixelOf(sheet.format, mark ? t.font : t.brush);
                }
            }
        }
    }

    static constexpr int kTextHeight = 3;
    std::vector<std::vector<std::string>> sheets;  // the texts of each sheet painted
};

}  // namespace gasort::test
