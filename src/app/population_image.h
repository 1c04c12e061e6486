#pragma once

#include <QImage>
#include <QWidget>

#include "window/canvas.h"

namespace gasort {

// Image1: shows the picture of the population view unscaled at its top-left corner. The
// picture is made by the first drawing operation, at the size the widget has then, and keeps
// that size; before it exists the strip shows the window's background.
class PopulationImage : public QWidget, public Canvas {
    Q_OBJECT
public:
    explicit PopulationImage(QWidget* parent = nullptr);

    int width() const override;
    int height() const override;
    void setBrushColor(std::int32_t colour) override;
    void fillRect(int left, int top, int right, int bottom) override;
    void setFontColor(std::int32_t colour) override;
    void textOut(int x, int y, const std::string& text) override;

    const QImage& picture() const { return picture_; }

    // 0x00BBGGRR as a Qt colour.
    static QColor toColor(std::int32_t colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ensurePicture();

    QImage picture_;
    QColor brush_{Qt::white};
    QColor font_{Qt::black};
};

}  // namespace gasort
