#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "strip/strip_compositor.h"
#include "window/canvas.h"
#include "window/population_view.h"

namespace gasort {

class QtTextPainter;

// Image1: shows the picture of the population view unscaled at its top-left corner. The
// picture is drawn from the view's last redraw when the widget paints (or the picture is
// asked for), so the many redraws of a run cost nothing here. It is made by its first
// drawing, at the size the widget has then, and keeps that size; before the first redraw
// the strip shows the window's background.
class PopulationImage : public QWidget, public Canvas {
    Q_OBJECT
public:
    explicit PopulationImage(QWidget* parent = nullptr);
    ~PopulationImage() override;

    void setView(const PopulationView* view);
    // The view was redrawn: the picture must follow at the next paint.
    void redrawn() { update(); }
    // Draws the picture afresh with `draw`'s calls on this canvas, which are valid only there.
    // The view's redraw is drawn so when the widget paints.
    void drawPicture(const std::function<void(Canvas&)>& draw);

    // The widget's size, which the picture may no longer have.
    int width() const override;
    int height() const override;
    void setBrushColor(std::int32_t colour) override { drawing_->setBrushColor(colour); }
    void fillRect(int left, int top, int right, int bottom) override {
        drawing_->fillRect(left, top, right, bottom);
    }
    void setFontColor(std::int32_t colour) override { drawing_->setFontColor(colour); }
    void textOut(int x, int y, const std::string& text) override { drawing_->textOut(x, y, text); }

    // The picture as the last redraw defines it.
    const QImage& picture();

    // 0x00BBGGRR as a Qt colour.
    static QColor toColor(std::int32_t colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ensurePicture();
    void bringUpToDate();

    const PopulationView* view_ = nullptr;
    std::uint64_t renderedRedraw_ = 0;
    QImage picture_;
    std::unique_ptr<QtTextPainter> textPainter_;  // for the picture's ratio
    // At a whole pixel ratio the picture is composed in the core, its texts copied from
    // pictures painted once per colour pair; at another ratio it is drawn call by call.
    std::optional<StripCompositor> compositor_;
    Canvas* drawing_ = nullptr;  // what the calls go to while the picture is drawn
};

}  // namespace gasort
