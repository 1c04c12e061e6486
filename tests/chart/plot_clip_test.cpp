// Lines and areas cut to the plot's height, on the integer places.
#include "chart/plot_clip.h"

#include <gtest/gtest.h>

namespace gasort {
namespace {

using Pieces = std::vector<std::vector<Point>>;

TEST(PlotClip, LinesAreCutWhereTheyLeaveThePlot) {
    struct Case {
        const char* name;
        std::vector<Point> line;
        Pieces pieces;
    };
    // The plot's height: 100 to 400.
    for (const Case& c : {
             Case{"inside", {{0, 100}, {10, 400}, {20, 250}}, {{{0, 100}, {10, 400}, {20, 250}}}},
             Case{"out below and back",
                  {{0, 300}, {10, 500}, {20, 300}},
                  {{{0, 300}, {5, 400}}, {{15, 400}, {20, 300}}}},
             Case{"across both edges", {{0, 0}, {30, 600}}, {{{5, 100}, {20, 400}}}},
             Case{"rounded crossing", {{0, 390}, {7, 420}}, {{{0, 390}, {2, 400}}}},
             Case{"outside", {{0, 0}, {10, 50}, {20, 99}}, {}},
             Case{"along the edge", {{0, 400}, {10, 400}}, {{{0, 400}, {10, 400}}}},
             Case{"a single point", {{0, 200}}, {}},
         }) {
        EXPECT_EQ(clipLine(c.line, 100, 400), c.pieces) << c.name;
    }
}

TEST(PlotClip, AreasAreCutToThePlotsHeight) {
    // A band from 50 to 450 high on the left, 150 to 350 on the right.
    const std::vector<Point> band = {{0, 50}, {100, 150}, {100, 350}, {0, 450}};
    EXPECT_EQ(
        clipArea(band, 100, 400),
        (std::vector<Point>{{50, 100}, {100, 150}, {100, 350}, {50, 400}, {0, 400}, {0, 100}}));
    EXPECT_TRUE(clipArea(std::vector<Point>{{0, 450}, {100, 500}, {50, 480}}, 100, 400).empty());
    const std::vector<Point> inside = {{0, 100}, {10, 200}, {0, 400}};
    EXPECT_EQ(clipArea(inside, 100, 400), inside);
}

}  // namespace
}  // namespace gasort
