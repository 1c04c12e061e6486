#include "population_image.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QtMath>
#include <cmath>
#include <span>

#include "qt_text_painter.h"

namespace gasort {

namespace {

// The picture drawn call by call with Qt's painter, for a fractional pixel ratio: a text is
// its own picture, painted at that ratio and drawn where it stands.
class PainterCanvas : public Canvas {
public:
    PainterCanvas(QImage& picture, const QtTextPainter& texts)
        : painter_(&picture), picture_(picture), texts_(texts) {}

    int width() const override { return picture_.deviceIndependentSize().toSize().width(); }
    int height() const override { return picture_.deviceIndependentSize().toSize().height(); }
    void setBrushColor(std::int32_t colour) override { brush_ = colour; }
    void fillRect(int left, int top, int right, int bottom) override {
        painter_.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)),
                          PopulationImage::toColor(brush_));
    }
    void setFontColor(std::int32_t colour) override { font_ = colour; }
    void textOut(int x, int y, const std::string& text) override {
        painter_.drawImage(x, y, texts_.picture(text, font_, brush_, picture_.devicePixelRatio()));
    }

private:
    QPainter painter_;
    const QImage& picture_;
    const QtTextPainter& texts_;
    std::int32_t brush_ = 0xFFFFFF;
    std::int32_t font_ = 0;
};

}  // namespace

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
    drawPicture([this](Canvas& canvas) { view_->render(canvas); });
    renderedRedraw_ = view_->redraws();
}

void PopulationImage::drawPicture(const std::function<void(Canvas&)>& draw) {
    ensurePicture();
    if (compositor_) {
        drawing_ = &*compositor_;
        draw(*this);
        // The picture's own pixels: bits() first parts them from any copy of the picture.
        compositor_->finish(std::span(reinterpret_cast<std::uint32_t*>(picture_.bits()),
                                      static_cast<std::size_t>(picture_.sizeInBytes()) / 4));
    } else {
        PainterCanvas canvas(picture_, *textPainter_);
        drawing_ = &canvas;
        draw(*this);
    }
    drawing_ = nullptr;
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
    if (!picture_.isNull() && picture_.devicePixelRatio() == ratio) return;
    const QSize size =
        picture_.isNull() ? QWidget::size() : picture_.deviceIndependentSize().toSize();
    picture_ =
        QImage(qCeil(size.width() * ratio), qCeil(size.height() * ratio), QImage::Format_RGB32);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(palette().color(QPalette::Window));
    QFont crisp = font();  // text in exact colours: every pixel has the individual's colour
    crisp.setStyleStrategy(QFont::NoAntialias);
    textPainter_ = std::make_unique<QtTextPainter>(crisp, &picture_);
    compositor_.reset();
    if (ratio == std::floor(ratio)) {
        compositor_.emplace(size.width(), size.height(), static_cast<int>(ratio),
                            textPainter_->textHeight(), PixelFormat::Xrgb, *textPainter_);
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
