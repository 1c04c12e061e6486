// The picture drawn when Image1 paints equals the picture drawn at the moment of the redraw.
#include <gtest/gtest.h>

#include <QPainter>

#include "population_image.h"
#include "window/ga_unit1.h"

namespace gasort {
namespace {

// Draws every call straight onto an image, at the moment it is made.
class EagerCanvas : public Canvas {
public:
    EagerCanvas(QImage& image, const QFont& font) : painter_(&image), image_(image) {
        QFont crisp = font;
        crisp.setStyleStrategy(QFont::NoAntialias);
        painter_.setFont(crisp);
    }
    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    void setBrushColor(std::int32_t colour) override { brush_ = PopulationImage::toColor(colour); }
    void fillRect(int left, int top, int right, int bottom) override {
        painter_.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), brush_);
    }
    void setFontColor(std::int32_t colour) override { font_ = PopulationImage::toColor(colour); }
    void textOut(int x, int y, const std::string& text) override {
        const QString shown = QString::fromStdString(text);
        const QFontMetrics metrics = painter_.fontMetrics();
        painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(shown), metrics.height()), brush_);
        painter_.setPen(font_);
        painter_.drawText(x, y + metrics.ascent(), shown);
    }

private:
    QPainter painter_;
    QImage& image_;
    QColor brush_;
    QColor font_;
};

TEST(DeferredPicture, EqualsAnEagerDrawingOfTheSameRedraw) {
    TForm1 form;
    PopulationImage image;
    image.resize(639, 250);
    image.setView(&form.view);
    form.onRedraw = [&] { image.redrawn(); };

    form.SpinEdit1.setValue(30);
    form.Button1Click();
    form.CheckBox3.setChecked(true);
    form.store.A[3]->E = 126;  // shown as 99
    form.store.A[24]->E = 100;
    form.ZOBRAZ_VSE();
    ASSERT_EQ(form.view.columns().size(), 25u);

    QImage eager(639, 250, QImage::Format_RGB32);
    {
        EagerCanvas canvas(eager, image.font());
        form.view.render(canvas);
    }
    // The store moves on without a redraw; the picture must not follow it.
    form.store.ELITISM = false;
    form.store.POCET = 0;
    form.store.A[1]->C = 0xFFFFFF;
    const QImage deferred = image.picture().copy();
    EXPECT_EQ(image.picture().size(), eager.size());
    EXPECT_TRUE(deferred == eager);
}

}  // namespace
}  // namespace gasort
