#include "population_image.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace gasort {

PopulationImage::PopulationImage(QWidget* parent) : QWidget(parent) {}

PopulationImage::~PopulationImage() = default;

void PopulationImage::setView(const PopulationView* view) {
    view_ = view;
    renderedRedraw_ = 0;
    update();
}

void PopulationImage::bringUpToDate() {
    if (view_ == nullptr) return;
    const bool ratioChanged =
        !picture_.isNull() && picture_.devicePixelRatio() != devicePixelRatioF();
    if (view_->redraws() == renderedRedraw_ && !ratioChanged) return;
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

// The picture has as many pixels as the screen shows in its place, so on a high-resolution
// screen the digits are drawn at that resolution rather than stretched; at ratio 1 it is the
// plain picture of the widget's size. When the window moves to a screen of another ratio the
// picture is made again at the same logical size.
void PopulationImage::ensurePicture() {
    const qreal ratio = devicePixelRatioF();
    if (!picture_.isNull() && picture_.devicePixelRatio() != ratio) {
        const QSize size = picture_.deviceIndependentSize().toSize();
        picture_ =
            QImage(qCeil(size.width() * ratio), qCeil(size.height() * ratio), QImage::Format_RGB32);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(palette().color(QPalette::Window));
        textImages_.clear();
    }
    if (picture_.isNull()) {
        picture_ = QImage(qCeil(QWidget::width() * ratio), qCeil(QWidget::height() * ratio),
                          QImage::Format_RGB32);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(palette().color(QPalette::Window));
    }
}

void PopulationImage::setBrushColor(std::int32_t colour) {
    brushCode_ = colour;
    brush_ = toColor(colour);
}

void PopulationImage::setFontColor(std::int32_t colour) {
    fontCode_ = colour;
    font_ = toColor(colour);
}

void PopulationImage::fillRect(int left, int top, int right, int bottom) {
    painter_->fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), brush_);
}

const QImage& PopulationImage::textImage(const std::string& text) {
    std::string key = text;
    key += '\0';
    key.append(reinterpret_cast<const char*>(&fontCode_), sizeof fontCode_);
    key.append(reinterpret_cast<const char*>(&brushCode_), sizeof brushCode_);
    auto found = textImages_.find(key);
    if (found != textImages_.end()) return found->second;
    if (textImages_.size() > 4096) textImages_.clear();  // colours keep changing: start over
    const QString shown = QString::fromStdString(text);
    const QFontMetrics metrics = painter_->fontMetrics();
    const qreal ratio = picture_.devicePixelRatio();
    QImage image(qCeil(std::max(1, metrics.horizontalAdvance(shown)) * ratio),
                 qCeil(metrics.height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(brush_);
    QPainter painter(&image);
    painter.setFont(painter_->font());
    painter.setPen(font_);
    painter.drawText(0, metrics.ascent(), shown);
    painter.end();
    return textImages_.emplace(std::move(key), std::move(image)).first->second;
}

void PopulationImage::textOut(int x, int y, const std::string& text) {
    painter_->drawImage(x, y, textImage(text));
}

void PopulationImage::paintEvent(QPaintEvent*) {
    bringUpToDate();
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

}  // namespace gasort
