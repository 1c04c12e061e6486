#pragma once

// One contract for every Canvas: the same calls give the same picture, whatever surface draws
// them. Each implementation brings a probe and instantiates the suite where it is built (the
// core's canvases in tests/strip, the window's in tests/app); the probe's type names the
// instance in the test list. A probe type P has
//   P(int width, int height);   a canvas of that size in logical pixels
//   void draw(const std::function<void(Canvas&)>& calls);   a picture made by the calls
//   std::int32_t colourAt(int x, int y);   the 0x00BBGGRR colour of a logical pixel, or kMixed
//                                           when its device pixels differ
//   Area textBox(int x, int y, const std::string& text);   where a text's box lies
//   bool shows(Area area, std::int32_t colour);   whether a device pixel there has the colour

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "window/canvas.h"

namespace gasort::test {

// From (left, top) up to, not including, (right, bottom), in logical pixels.
struct Area {
    int left, top, right, bottom;
};

constexpr std::int32_t kMixed = -1;

// What a canvas of device pixels shows, for the probes of such canvases: `pixel(x, y)` gives
// a device pixel's 0x00BBGGRR colour.
template <typename Pixel>
class DevicePixels {
public:
    DevicePixels(int width, int height, int ratio, Pixel pixel)
        : width_(width), height_(height), ratio_(ratio), pixel_(std::move(pixel)) {}

    std::int32_t colourAt(int x, int y) const {
        const std::int32_t first = pixel_(x * ratio_, y * ratio_);
        for (int dy = 0; dy < ratio_; ++dy) {
            for (int dx = 0; dx < ratio_; ++dx) {
                if (pixel_(x * ratio_ + dx, y * ratio_ + dy) != first) return kMixed;
            }
        }
        return first;
    }
    bool shows(Area area, std::int32_t colour) const {
        for (int y = std::max(area.top, 0) * ratio_; y < std::min(area.bottom, height_) * ratio_;
             ++y) {
            for (int x = std::max(area.left, 0) * ratio_; x < std::min(area.right, width_) * ratio_;
                 ++x) {
                if (pixel_(x, y) == colour) return true;
            }
        }
        return false;
    }

private:
    int width_;
    int height_;
    int ratio_;
    Pixel pixel_;
};

template <typename Probe>
class CanvasContract : public testing::Test {
protected:
    static constexpr int kWidth = 60;
    static constexpr int kHeight = 20;
    static constexpr std::int32_t kGrey = 0x333333;
    static constexpr std::int32_t kBlack = 0x000000;
    static constexpr std::int32_t kWhite = 0xFFFFFF;
    static constexpr std::int32_t kRed = 0x0000FF;
    static constexpr std::int32_t kBlue = 0xD70000;
    static constexpr std::int32_t kGreen = 0x00F700;
    static constexpr std::int32_t kYellow = 0x00FFFF;

    static void background(Canvas& canvas) {
        canvas.setBrushColor(kGrey);
        canvas.fillRect(0, 0, kWidth, kHeight);
    }
    static void text(Canvas& canvas, int x, int y, const std::string& text, std::int32_t font,
                     std::int32_t brush) {
        canvas.setFontColor(font);
        canvas.setBrushColor(brush);
        canvas.textOut(x, y, text);
    }
    // The colours at points of the picture, each with its name.
    struct Point {
        const char* name;
        int x, y;
        std::int32_t colour;
    };
    static void expectColours(Probe& probe, std::initializer_list<Point> points) {
        for (const Point& p : points) {
            EXPECT_EQ(probe.colourAt(p.x, p.y), p.colour)
                << p.name << " (" << p.x << ", " << p.y << ")";
        }
    }
    // The box of a text: at least 2 x 2 logical pixels, as every font's digits have.
    static Area boxOf(Probe& probe, int x, int y, const std::string& text) {
        const Area box = probe.textBox(x, y, text);
        EXPECT_EQ(box.left, x);
        EXPECT_EQ(box.top, y);
        EXPECT_GE(box.right - box.left, 2);
        EXPECT_GE(box.bottom - box.top, 2);
        return box;
    }
};

TYPED_TEST_SUITE_P(CanvasContract);

TYPED_TEST_P(CanvasContract, HasTheSizeItWasMadeWith) {
    for (const auto& [width, height] : {std::pair{639, 250}, std::pair{60, 20}}) {
        TypeParam probe(width, height);
        probe.draw([&, width = width, height = height](Canvas& canvas) {
            EXPECT_EQ(canvas.width(), width);
            EXPECT_EQ(canvas.height(), height);
        });
    }
}

TYPED_TEST_P(CanvasContract, FillCoversFromItsTopLeftUpToItsBottomRight) {
    TypeParam probe(this->kWidth, this->kHeight);
    probe.draw([](Canvas& canvas) {
        TestFixture::background(canvas);
        canvas.setBrushColor(TestFixture::kRed);
        canvas.fillRect(3, 2, 9, 7);
    });
    const std::int32_t red = this->kRed;
    const std::int32_t grey = this->kGrey;
    this->expectColours(probe, {{"top-left", 3, 2, red},
                                {"bottom-right", 8, 6, red},
                                {"left of it", 2, 2, grey},
                                {"above it", 3, 1, grey},
                                {"right of it", 9, 6, grey},
                                {"below it", 8, 7, grey}});
}

TYPED_TEST_P(CanvasContract, FillsAreCutAtTheEdges) {
    TypeParam probe(this->kWidth, this->kHeight);
    const int w = this->kWidth;
    const int h = this->kHeight;
    probe.draw([w, h](Canvas& canvas) {
        TestFixture::background(canvas);
        canvas.setBrushColor(TestFixture::kRed);
        canvas.fillRect(-5, -5, 3, 3);                // over the top-left corner
        canvas.fillRect(w - 3, h - 3, w + 5, h + 5);  // over the bottom-right corner
        canvas.fillRect(w, 3, w + 10, h - 3);         // wholly right of it
        canvas.fillRect(3, -10, w - 3, 0);            // wholly above it
    });
    const std::int32_t red = this->kRed;
    const std::int32_t grey = this->kGrey;
    this->expectColours(probe, {{"corner", 0, 0, red},
                                {"inside, top-left", 2, 2, red},
                                {"beside, top-left", 3, 3, grey},
                                {"corner", w - 1, h - 1, red},
                                {"inside, bottom-right", w - 3, h - 3, red},
                                {"beside, bottom-right", w - 4, h - 4, grey}});
    EXPECT_FALSE(probe.shows({w - 1, 3, w, h - 3}, red));
    EXPECT_FALSE(probe.shows({3, 0, w - 3, 1}, red));
}

TYPED_TEST_P(CanvasContract, TextStandsOnItsBoxAtItsPoint) {
    TypeParam probe(this->kWidth, this->kHeight);
    probe.draw([](Canvas& canvas) {
        TestFixture::background(canvas);
        TestFixture::text(canvas, 5, 4, "47", TestFixture::kBlue, TestFixture::kBlack);
    });
    const Area box = this->boxOf(probe, 5, 4, "47");
    const std::int32_t black = this->kBlack;
    const std::int32_t grey = this->kGrey;
    this->expectColours(probe, {{"box, top-right", box.right - 1, box.top, black},
                                {"box, bottom-left", box.left, box.bottom - 1, black},
                                {"box, bottom-right", box.right - 1, box.bottom - 1, black},
                                {"left of it", box.left - 1, box.top, grey},
                                {"above it", box.left, box.top - 1, grey},
                                {"right of it", box.right, box.top, grey},
                                {"below it", box.left, box.bottom, grey}});
    EXPECT_TRUE(probe.shows(box, this->kBlue));
}

TYPED_TEST_P(CanvasContract, EachCallHasTheColoursInForceThen) {
    TypeParam probe(this->kWidth, this->kHeight);
    probe.draw([](Canvas& canvas) {
        TestFixture::background(canvas);
        canvas.setBrushColor(TestFixture::kRed);
        canvas.fillRect(0, 0, 2, 4);
        TestFixture::text(canvas, 3, 2, "47", TestFixture::kBlue, TestFixture::kBlack);
        canvas.setFontColor(TestFixture::kGreen);  // the brush stays black
        canvas.textOut(21, 2, "47");
        canvas.setBrushColor(TestFixture::kWhite);  // the font stays green
        canvas.textOut(39, 2, "47");
        canvas.setBrushColor(TestFixture::kYellow);
        canvas.fillRect(57, 0, 60, 4);
    });
    const Area blueOnBlack = this->boxOf(probe, 3, 2, "47");
    const Area greenOnBlack = this->boxOf(probe, 21, 2, "47");
    const Area greenOnWhite = this->boxOf(probe, 39, 2, "47");
    ASSERT_LE(greenOnWhite.right, 57);
    EXPECT_EQ(probe.colourAt(0, 0), this->kRed);
    EXPECT_EQ(probe.colourAt(59, 3), this->kYellow);
    for (const Area& box : {blueOnBlack, greenOnBlack}) {
        EXPECT_EQ(probe.colourAt(box.right - 1, box.bottom - 1), this->kBlack);
    }
    EXPECT_EQ(probe.colourAt(greenOnWhite.right - 1, greenOnWhite.bottom - 1), this->kWhite);
    EXPECT_TRUE(probe.shows(blueOnBlack, this->kBlue));
    EXPECT_FALSE(probe.shows(blueOnBlack, this->kGreen));
    EXPECT_TRUE(probe.shows(greenOnBlack, this->kGreen));
    EXPECT_FALSE(probe.shows(greenOnBlack, this->kBlue));
    EXPECT_TRUE(probe.shows(greenOnWhite, this->kGreen));
    EXPECT_FALSE(probe.shows(greenOnWhite, this->kBlack));
}

TYPED_TEST_P(CanvasContract, LaterCallsCoverEarlierOnes) {
    TypeParam probe(this->kWidth, this->kHeight);
    const Area covered = this->boxOf(probe, 2, 2, "47");
    const Area onTop = this->boxOf(probe, 22, 2, "47");
    probe.draw([&](Canvas& canvas) {
        TestFixture::background(canvas);
        TestFixture::text(canvas, 2, 2, "47", TestFixture::kBlue, TestFixture::kBlack);
        canvas.setBrushColor(TestFixture::kRed);
        canvas.fillRect(covered.left, covered.top, covered.right, covered.bottom);
        canvas.fillRect(onTop.left, onTop.top, onTop.right, onTop.bottom);
        TestFixture::text(canvas, 22, 2, "47", TestFixture::kGreen, TestFixture::kBlack);
    });
    EXPECT_FALSE(probe.shows(covered, this->kBlue));
    EXPECT_FALSE(probe.shows(covered, this->kBlack));
    EXPECT_FALSE(probe.shows(onTop, this->kRed));
    EXPECT_TRUE(probe.shows(onTop, this->kGreen));
}

TYPED_TEST_P(CanvasContract, TextsAreCutAtTheEdges) {
    TypeParam probe(this->kWidth, this->kHeight);
    const Area box = this->boxOf(probe, 0, 0, "47");
    const int boxWidth = box.right - box.left;
    const int boxHeight = box.bottom - box.top;
    const int w = this->kWidth;
    const int h = this->kHeight;
    probe.draw([&](Canvas& canvas) {
        TestFixture::background(canvas);
        // Only the bottom-right pixel of the first box and the top-left 2 x 2 of the second
        // lie inside.
        TestFixture::text(canvas, 1 - boxWidth, 1 - boxHeight, "47", TestFixture::kBlue,
                          TestFixture::kBlack);
        TestFixture::text(canvas, w - 2, h - 2, "47", TestFixture::kBlue, TestFixture::kBlack);
        TestFixture::text(canvas, w, 0, "47", TestFixture::kBlue, TestFixture::kRed);
        TestFixture::text(canvas, 0, h, "47", TestFixture::kBlue, TestFixture::kRed);
    });
    const std::int32_t black = this->kBlack;
    const std::int32_t grey = this->kGrey;
    this->expectColours(probe, {{"first box", 0, 0, black},
                                {"right of the first box", 1, 0, grey},
                                {"below the first box", 0, 1, grey},
                                {"second box", w - 1, h - 1, black},
                                {"second box", w - 1, h - 2, black},
                                {"left of the second box", w - 3, h - 1, grey}});
    EXPECT_FALSE(probe.shows({0, 0, w, h}, this->kRed));
}

REGISTER_TYPED_TEST_SUITE_P(CanvasContract, HasTheSizeItWasMadeWith,
                            FillCoversFromItsTopLeftUpToItsBottomRight, FillsAreCutAtTheEdges,
                            TextStandsOnItsBoxAtItsPoint, EachCallHasTheColoursInForceThen,
                            LaterCallsCoverEarlierOnes, TextsAreCutAtTheEdges);

}  // namespace gasort::test
