#include "population_image.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QtMath>
#include <algorithm>
#include <cstring>

namespace gasort {

PopulationImage::PopulationImage(QWidget* parent) : QWidget(parent) {
    // paintEvent covers every pixel itself, so the window's background is not filled under
    // the strip first at every paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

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
    // Texts are copied straight into the pixels at ratio 1 (see textOut); take the pixels
    // before the painter opens, so that they are the picture's own while it draws.
    pixels_ = picture_.devicePixelRatio() == 1 ? picture_.bits() : nullptr;
    painter_ = std::make_unique<QPainter>(&picture_);
    QFont crisp = font();  // text in exact colours: every pixel has the individual's colour
    crisp.setStyleStrategy(QFont::NoAntialias);
    painter_->setFont(crisp);
    view_->render(*this);
    painter_.reset();
    pixels_ = nullptr;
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
        shortTextImages_.clear();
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
    // A short text and its two colours make the key: the strip's texts have at most three
    // characters, and a redraw looks up 275 of them.
    if (text.size() < sizeof(std::uint64_t)) {
        std::uint64_t packed = text.size();
        for (const char c : text) packed = (packed << 8) | static_cast<unsigned char>(c);
        const TextKey key{
            packed, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(fontCode_)) << 32) |
                        static_cast<std::uint32_t>(brushCode_)};
        if (const QImage* found = shortTextImages_.find(key)) return *found;
        if (shortTextImages_.size() > 4096) shortTextImages_.clear();  // colours keep changing
        return shortTextImages_.add(key, drawText(text));
    }
    std::string key = text;
    key += '\0';
    key.append(reinterpret_cast<const char*>(&fontCode_), sizeof fontCode_);
    key.append(reinterpret_cast<const char*>(&brushCode_), sizeof brushCode_);
    auto found = textImages_.find(key);
    if (found != textImages_.end()) return found->second;
    if (textImages_.size() > 4096) textImages_.clear();  // colours keep changing: start over
    return textImages_.emplace(std::move(key), drawText(text)).first->second;
}

std::size_t PopulationImage::ShortTexts::slotOf(const TextKey& key) const {
    const std::uint64_t mixed =
        (key.text ^ (key.colours * 0xC2B2AE3D27D4EB4FULL)) * 0x9E3779B97F4A7C15ULL;
    return static_cast<std::size_t>(mixed >> (64 - kBits));
}

const QImage* PopulationImage::ShortTexts::find(const TextKey& key) const {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = slotOf(key);; slot = (slot + 1) & mask) {
        const auto& [kept, image] = slots_[slot];
        if (image < 0) return nullptr;
        if (kept == key) return &images_[static_cast<std::size_t>(image)];
    }
}

const QImage& PopulationImage::ShortTexts::add(const TextKey& key, QImage image) {
    if (slots_.empty()) slots_.assign(std::size_t{1} << kBits, {TextKey{}, -1});
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = slotOf(key);
    while (slots_[slot].second >= 0) slot = (slot + 1) & mask;
    slots_[slot] = {key, static_cast<int>(images_.size())};
    images_.push_back(std::move(image));
    return images_.back();
}

void PopulationImage::ShortTexts::clear() {
    slots_.clear();
    images_.clear();
}

QImage PopulationImage::drawText(const std::string& text) const {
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
    return image;
}

void PopulationImage::textOut(int x, int y, const std::string& text) {
    const QImage& image = textImage(text);
    if (pixels_ == nullptr) {
        painter_->drawImage(x, y, image);
        return;
    }
    // At ratio 1 drawing an opaque picture of the same format unscaled is a copy of its rows;
    // the painter's way costs more than the copy for these small pieces.
    const QRect target = QRect(x, y, image.width(), image.height()).intersected(picture_.rect());
    if (target.isEmpty()) return;
    const qsizetype stride = picture_.bytesPerLine();
    const qsizetype sourceStride = image.bytesPerLine();
    const auto bytes = static_cast<std::size_t>(target.width()) * sizeof(QRgb);
    uchar* to = pixels_ + target.top() * stride + target.left() * qsizetype{sizeof(QRgb)};
    const uchar* from = image.constBits() + (target.top() - y) * sourceStride +
                        (target.left() - x) * qsizetype{sizeof(QRgb)};
    for (int row = target.top(); row <= target.bottom(); ++row) {
        std::memcpy(to, from, bytes);
        to += stride;
        from += sourceStride;
    }
}

void PopulationImage::paintEvent(QPaintEvent* event) {
    bringUpToDate();
    QPainter painter(this);
    // Where the picture does not reach (before the first redraw, or after the window grew
    // wider) the window's background shows.
    QRegion background = event->region();
    if (!picture_.isNull()) {
        painter.drawImage(0, 0, picture_);
        background -= QRect(QPoint(0, 0), picture_.deviceIndependentSize().toSize());
    }
    for (const QRect& rect : background) painter.fillRect(rect, palette().brush(QPalette::Window));
}

}  // namespace gasort
