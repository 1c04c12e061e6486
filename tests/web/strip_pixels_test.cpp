// The strip composed from pictures of its texts: where each picture lands, at which ratio, and
// how often the page is asked to paint.
#include "strip_pixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gasort::web {
namespace {

// Paints a text's box in its brush colour with the font colour in the box's top-left pixel,
// as RGBA bytes; a text is as many CSS pixels wide as it has characters.
class MarkingPainter : public TextPainter {
public:
    explicit MarkingPainter(int ratio) : ratio(ratio) {}

    int textWidth(std::string_view text) override { return static_cast<int>(text.size()); }
    void paintSheet(std::span<const TextToPaint> texts, int width, int height,
                    std::uint32_t* pixels) override {
        sheets.emplace_back();
        for (const TextToPaint& t : texts) {
            sheets.back().emplace_back(t.text);
            const int top = t.top * ratio;
            for (int y = top; y < top + kTextHeight * ratio && y < height; ++y) {
                for (int x = 0; x < textWidth(t.text) * ratio; ++x) {
                    pixels[y * width + x] = rgba(x == 0 && y == top ? t.font : t.brush);
                }
            }
        }
    }
    static std::uint32_t rgba(std::int32_t colour) {
        return 0xFF000000u | static_cast<std::uint32_t>(colour);
    }

    static constexpr int kTextHeight = 3;
    int ratio;
    std::vector<std::vector<std::string>> sheets;  // the texts of each sheet painted
};

constexpr std::int32_t kBlack = 0x000000;
constexpr std::int32_t kGrey = 0x333333;
constexpr std::int32_t kBlue = 0xD70000;
constexpr std::int32_t kRed = 0x0000FF;

struct Strip {
    explicit Strip(int ratio, int width = 10, int height = 6)
        : painter(ratio), pixels(width, height, ratio, MarkingPainter::kTextHeight, painter) {}

    std::uint32_t at(int x, int y) const {
        return pixels.pixels()[static_cast<std::size_t>(y * pixels.pixelWidth() + x)];
    }
    void text(int x, int y, const std::string& text, std::int32_t font) {
        pixels.setBrushColor(kBlack);
        pixels.setFontColor(font);
        pixels.textOut(x, y, text);
    }
    void background() {
        pixels.setBrushColor(kGrey);
        pixels.fillRect(0, 0, pixels.width(), pixels.height());
    }

    MarkingPainter painter;
    StripPixels pixels;
};

TEST(StripPixels, TextsLandWhereTheCoreDrawsThemAtEveryWholeRatio) {
    for (const int ratio : {1, 2, 3}) {
        SCOPED_TRACE(ratio);
        Strip strip(ratio);
        strip.background();
        strip.text(1, 1, "ab", kBlue);
        strip.pixels.finish();
        ASSERT_EQ(strip.pixels.pixelWidth(), 10 * ratio);
        ASSERT_EQ(strip.pixels.pixelHeight(), 6 * ratio);
        EXPECT_EQ(strip.at(ratio, ratio), MarkingPainter::rgba(kBlue));       // the mark
        EXPECT_EQ(strip.at(ratio + 1, ratio), MarkingPainter::rgba(kBlack));  // the box
        EXPECT_EQ(strip.at(3 * ratio - 1, 4 * ratio - 1), MarkingPainter::rgba(kBlack));
        EXPECT_EQ(strip.at(3 * ratio, ratio), MarkingPainter::rgba(kGrey));  // right of it
        EXPECT_EQ(strip.at(ratio, 4 * ratio), MarkingPainter::rgba(kGrey));  // below it
        EXPECT_EQ(strip.at(ratio - 1, ratio), MarkingPainter::rgba(kGrey));  // left of it
    }
}

TEST(StripPixels, DrawsInTheOrderOfTheCalls) {
    Strip strip(1);
    strip.text(0, 0, "abc", kBlue);
    strip.background();  // covers the text
    strip.text(5, 0, "a", kRed);
    strip.pixels.finish();
    EXPECT_EQ(strip.at(0, 0), MarkingPainter::rgba(kGrey));
    EXPECT_EQ(strip.at(5, 0), MarkingPainter::rgba(kRed));
}

TEST(StripPixels, TextsReachingOverTheEdgeAreCut) {
    Strip strip(2);
    strip.background();
    strip.text(8, 4, "abcd", kBlue);  // 2 of 4 columns and 2 of 3 rows inside
    strip.text(-2, -1, "abc", kRed);  // its last column and two rows inside
    strip.text(20, 20, "a", kRed);    // wholly outside
    strip.pixels.finish();
    EXPECT_EQ(strip.at(16, 8), MarkingPainter::rgba(kBlue));
    EXPECT_EQ(strip.at(19, 11), MarkingPainter::rgba(kBlack));
    EXPECT_EQ(strip.at(0, 0), MarkingPainter::rgba(kBlack));
    EXPECT_EQ(strip.at(2, 0), MarkingPainter::rgba(kGrey));
    EXPECT_EQ(strip.at(0, 4), MarkingPainter::rgba(kGrey));
}

TEST(StripPixels, EachTextIsPaintedOncePerColourPairOnOneSheetARedraw) {
    Strip strip(1);
    strip.text(0, 0, "a", kBlue);
    strip.text(2, 0, "a", kBlue);
    strip.text(4, 0, "a", kRed);
    strip.text(6, 0, "bb", kBlue);
    strip.pixels.finish();
    strip.text(0, 0, "a", kRed);
    strip.text(2, 0, "bb", kBlue);
    strip.pixels.finish();
    strip.text(0, 0, "bb", kRed);
    strip.pixels.finish();
    EXPECT_EQ(strip.painter.sheets,
              (std::vector<std::vector<std::string>>{{"a", "a", "bb"}, {"bb"}}));
    EXPECT_EQ(strip.at(0, 0), MarkingPainter::rgba(kRed));
    EXPECT_EQ(strip.pixels.pictureCount(), 4u);
}

TEST(StripPixels, StartsOverPastTheMostPictures) {
    Strip strip(1);
    for (std::size_t i = 0; i <= StripPixels::kMostPictures; ++i) {
        strip.text(0, 0, "a", static_cast<std::int32_t>(i));
    }
    strip.pixels.finish();
    EXPECT_EQ(strip.pixels.pictureCount(), 0u);
    strip.text(0, 0, "a", kBlue);
    strip.pixels.finish();
    EXPECT_EQ(strip.at(0, 0), MarkingPainter::rgba(kBlue));
    EXPECT_EQ(strip.pixels.pictureCount(), 1u);
}

}  // namespace
}  // namespace gasort::web
