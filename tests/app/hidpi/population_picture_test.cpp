// At device pixel ratio 2 the strip is drawn with twice the pixels in each direction: the
// same picture in logical coordinates, with digits finer than one logical pixel.
#include <gtest/gtest.h>

#include <QColor>

#include "main_window.h"
#include "population_image.h"
#include "ui_ga_unit1.h"

namespace gasort {
namespace {

TEST(PopulationPictureAtRatio2, HasTheScreensPixelsAndFinerDigits) {
    Session session;
    TForm1& form = session.form();
    MainWindow window(session);
    window.show();
    ASSERT_EQ(window.devicePixelRatioF(), 2.0);
    form.Button1Click();  // "New": 20 individuals
    const QImage& picture = window.ui().Image1->picture();
    ASSERT_EQ(picture.devicePixelRatio(), 2.0);
    EXPECT_EQ(picture.size(), QSize(2 * 639, 2 * 250));
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(639, 250));

    // The background and the cells stand where they stand at ratio 1, twice as large.
    EXPECT_EQ(picture.pixel(0, 0), QColor(0x33, 0x33, 0x33).rgb());
    const QRgb created = QColor(0, 0, 0xD7).rgb();
    int geneColourPixels = 0;
    bool finerThanALogicalPixel = false;
    // The genes of column 1: x from 34 to 58, y from 7 to 167 (logical).
    for (int y = 2 * 7; y < 2 * 167; y += 2) {
        for (int x = 2 * 34; x < 2 * 58; x += 2) {
            const QRgb block[] = {picture.pixel(x, y), picture.pixel(x + 1, y),
                                  picture.pixel(x, y + 1), picture.pixel(x + 1, y + 1)};
            for (QRgb p : block) geneColourPixels += p == created;
            for (QRgb p : block) finerThanALogicalPixel = finerThanALogicalPixel || p != block[0];
        }
    }
    EXPECT_GT(geneColourPixels, 0);
    // A picture drawn at ratio 1 and stretched would repeat each pixel in a 2 x 2 block.
    EXPECT_TRUE(finerThanALogicalPixel);
}

}  // namespace
}  // namespace gasort
