#include "population_image.h"

#include <QPainter>

namespace gasort {

PopulationImage::PopulationImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QColor PopulationImage::toColor(std::int32_t colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

int PopulationImage::width() const { return QWidget::width(); }
int PopulationImage::height() const { return QWidget::height(); }

void PopulationImage::ensurePicture() {
    if (picture_.isNull()) {
        picture_ = QImage(QWidget::width(), QWidget::height(), QImage::Format_RGB32);
        picture_.fill(palette().color(QPalette::Window));
    }
}

void PopulationImage::setBrushColor(std::int32_t colour) { brush_ = toColor(colour); }
void PopulationImage::setFontColor(std::int32_t colour) { font_ = toColor(colour); }

void PopulationImage::fillRect(int left, int top, int right, int bottom) {
    ensurePicture();
    QPainter painter(&picture_);
    painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), brush_);
    update();
}

void PopulationImage::textOut(int x, int y, const std::string& text) {
    ensurePicture();
    QPainter painter(&picture_);
    // Text in exact colours: every drawn pixel has the individual's colour code.
    QFont crisp = font();
    crisp.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(crisp);
    const QString shown = QString::fromStdString(text);
    const QFontMetrics metrics(crisp);
    const QRect box(x, y, metrics.horizontalAdvance(shown), metrics.height());
    painter.fillRect(box, brush_);
    painter.setPen(font_);
    painter.drawText(x, y + metrics.ascent(), shown);
    update();
}

void PopulationImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

}  // namespace gasort
