// The strip composed from pictures of its texts: where each picture lands, at which ratio and
// in which pixel format, and how often the front-end is asked to paint.
#include "strip/strip_compositor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "strip/marking_painter.h"

namespace gasort {
namespace {

using test::MarkingPainter;

constexpr std::int32_t kBlack = 0x000000;
constexpr std::int32_t kGrey = 0x333333;
constexpr std::int32_t kBlue = 0xD70000;
constexpr std::int32_t kRed = 0x0000FF;

struct Strip {
    explicit Strip(int ratio, PixelFormat format = PixelFormat::Rgba, int width = 10,
                   int height = 6)
        : compositor(width, height, ratio, MarkingPainter::kTextHeight, format, painter),
          pixels(static_cast<std::size_t>(compositor.pixelWidth() * compositor.pixelHeight())) {}

    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y * compositor.pixelWidth() + x)];
    }
    std::uint32_t pixel(std::int32_t colour) const { return pixelOf(compositor.format(), colour); }
    void text(int x, int y, const std::string& text, std::int32_t font) {
        compositor.setBrushColor(kBlack);
        compositor.setFontColor(font);
        compositor.textOut(x, y, text);
    }
    void background() {
        compositor.setBrushColor(kGrey);
        compositor.fillRect(0, 0, compositor.width(), compositor.height());
    }
    void finish() { compositor.finish(pixels); }

    MarkingPainter painter;
    StripCompositor compositor;
    std::vector<std::uint32_t> pixels;
};

TEST(StripCompositor, TextsLandWhereTheCoreDrawsThemAtEveryWholeRatio) {
    for (const int ratio : {1, 2, 3}) {
        SCOPED_TRACE(ratio);
        Strip strip(ratio);
        strip.background();
        strip.text(1, 1, "ab", kBlue);
        strip.finish();
        ASSERT_EQ(strip.compositor.pixelWidth(), 10 * ratio);
        ASSERT_EQ(strip.compositor.pixelHeight(), 6 * ratio);
        EXPECT_EQ(strip.at(ratio, ratio), strip.pixel(kBlue));       // the mark
        EXPECT_EQ(strip.at(ratio + 1, ratio), strip.pixel(kBlack));  // the box
        EXPECT_EQ(strip.at(3 * ratio - 1, 4 * ratio - 1), strip.pixel(kBlack));
        EXPECT_EQ(strip.at(3 * ratio, ratio), strip.pixel(kGrey));  // right of it
        EXPECT_EQ(strip.at(ratio, 4 * ratio), strip.pixel(kGrey));  // below it
        EXPECT_EQ(strip.at(ratio - 1, ratio), strip.pixel(kGrey));  // left of it
    }
}

// Each front-end's surface takes its own words: the page's canvas RGBA bytes, Qt's image
// 0xFFRRGGBB. Fills and pictures are in the compositor's format alike.
TEST(StripCompositor, FillsAndPicturesInTheFormatAsked) {
    struct Case {
        const char* name;
        PixelFormat format;
        std::uint32_t blue;
        std::uint32_t grey;
    };
    for (const Case& c : {Case{"RGBA bytes", PixelFormat::Rgba, 0xFFD70000u, 0xFF333333u},
                          Case{"0xFFRRGGBB", PixelFormat::Xrgb, 0xFF0000D7u, 0xFF333333u}}) {
        SCOPED_TRACE(c.name);
        Strip strip(1, c.format);
        strip.background();
        strip.text(0, 0, "a", kBlue);
        strip.compositor.setBrushColor(kRed);
        strip.compositor.fillRect(5, 0, 6, 1);
        strip.finish();
        EXPECT_EQ(strip.at(0, 0), c.blue);
        EXPECT_EQ(strip.at(9, 5), c.grey);
        EXPECT_EQ(colourOf(c.format, strip.at(5, 0)), kRed);
    }
}

TEST(StripCompositor, DrawsInTheOrderOfTheCalls) {
    Strip strip(1);
    strip.text(0, 0, "abc", kBlue);
    strip.background();  // covers the text
    strip.text(5, 0, "a", kRed);
    strip.finish();
    EXPECT_EQ(strip.at(0, 0), strip.pixel(kGrey));
    EXPECT_EQ(strip.at(5, 0), strip.pixel(kRed));
}

TEST(StripCompositor, TextsReachingOverTheEdgeAreCut) {
    Strip strip(2);
    strip.background();
    strip.text(8, 4, "abcd", kBlue);  // 2 of 4 columns and 2 of 3 rows inside
    strip.text(-2, -1, "abc", kRed);  // its last column and two rows inside
    strip.text(20, 20, "a", kRed);    // wholly outside
    strip.finish();
    EXPECT_EQ(strip.at(16, 8), strip.pixel(kBlue));
    EXPECT_EQ(strip.at(19, 11), strip.pixel(kBlack));
    EXPECT_EQ(strip.at(0, 0), strip.pixel(kBlack));
    EXPECT_EQ(strip.at(2, 0), strip.pixel(kGrey));
    EXPECT_EQ(strip.at(0, 4), strip.pixel(kGrey));
}

TEST(StripCompositor, EachTextIsPaintedOncePerColourPairOnOneSheetARedraw) {
    Strip strip(1);
    strip.text(0, 0, "a", kBlue);
    strip.text(2, 0, "a", kBlue);
    strip.text(4, 0, "a", kRed);
    strip.text(6, 0, "bb", kBlue);
    strip.finish();
    strip.text(0, 0, "a", kRed);
    strip.text(2, 0, "bb", kBlue);
    strip.finish();
    strip.text(0, 0, "bb", kRed);
    strip.finish();
    EXPECT_EQ(strip.painter.sheets,
              (std::vector<std::vector<std::string>>{{"a", "a", "bb"}, {"bb"}}));
    EXPECT_EQ(strip.at(0, 0), strip.pixel(kRed));
    EXPECT_EQ(strip.compositor.pictureCount(), 4u);
}

// A sheet is at most 8192 device pixels high: more missing pictures than fit are painted on
// several sheets, and each lands from its own place on its own sheet.
TEST(StripCompositor, PicturesBeyondOneSheetComeFromTheNext) {
    Strip strip(2, PixelFormat::Rgba, 4000, 3);
    constexpr int kTexts = 1400;  // 1365 boxes of 6 device pixels fit on a sheet
    for (int i = 0; i < kTexts; ++i) strip.text(i, 0, "a", i);
    strip.finish();
    ASSERT_EQ(strip.painter.sheets.size(), 2u);
    EXPECT_EQ(strip.painter.sheets[0].size(), 1365u);
    for (const int i : {0, 1364, 1365, kTexts - 1}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(strip.at(2 * i, 0), strip.pixel(i));
        EXPECT_EQ(strip.at(2 * i, 5), strip.pixel(kBlack));
    }
}

TEST(StripCompositor, StartsOverPastTheMostPictures) {
    Strip strip(1);
    for (std::size_t i = 0; i <= StripCompositor::kMostPictures; ++i) {
        strip.text(0, 0, "a", static_cast<std::int32_t>(i));
    }
    strip.finish();
    EXPECT_EQ(strip.compositor.pictureCount(), 0u);
    strip.text(0, 0, "a", kBlue);
    strip.finish();
    EXPECT_EQ(strip.at(0, 0), strip.pixel(kBlue));
    EXPECT_EQ(strip.compositor.pictureCount(), 1u);
}

TEST(StripCompositor, RefusesPixelsOfAnotherSize) {
    Strip strip(2);
    std::vector<std::uint32_t> ratioOne(10 * 6);
    EXPECT_THROW(strip.compositor.finish(ratioOne), std::invalid_argument);
}

}  // namespace
}  // namespace gasort
