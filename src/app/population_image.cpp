#include "population_image.h"

#include <QPainter>

namespace gasort {

PopulationImage::PopulationImage(QWidget* parent) : QWidget(parent) {}

PopulationImage::~PopulationImage() = default;

void PopulationImage::setView(const PopulationView* view) {
    view_ = view;
    renderedRedraw_ = 0;
    update();
}

void PopulationImage::bringUpToDate() {
    if (view_ == nullptr || view_->redraws() == renderedRedraw_) return;
    ensurePicture();
    painter_ = std::make_unique<QPainter>(&picture_);
    QFont crisp = font();  // text in exact colours: every pixel has the individual's colour
    crisp.setStyleStrategy(QFont::NoAntialias);
    painter_->setFont(crisp);
    view_->render(*this);
    painter_.reset();
    renderedRedraw_ = view_->redraws();
}

const QImage& PopulationImage::picture() {
    bringUpToDate();
    return picture_;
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
    painter_->fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), brush_);
}

void PopulationImage::textOut(int x, int y, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    const QFontMetrics metrics = painter_->fontMetrics();
    const QRect box(x, y, metrics.horizontalAdvance(shown), metrics.height());
    painter_->fillRect(box, brush_);
    painter_->setPen(font_);
    painter_->drawText(x, y + metrics.ascent(), shown);
}

void PopulationImage::paintEvent(QPaintEvent*) {
    bringUpToDate();
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

}  // namespace gasort
