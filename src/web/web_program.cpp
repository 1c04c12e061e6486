#include "web_program.h"

#include <cmath>

#include "warm_up.h"

namespace gasort::web {

WebProgram::WebProgram(char decimalSeparator, int stripWidth, int stripHeight)
    : session_(0, decimalSeparator), strip_(stripWidth, stripHeight) {}

void WebProgram::resizeStrip(double ratio, int textHeight) {
    compositor_.reset();
    pixels_.clear();
    // At more than four device pixels a CSS pixel the strip's own pixels would take tens of
    // megabytes: it is drawn call by call there, as at a fractional ratio.
    if (ratio >= 1 && ratio <= 4 && ratio == std::floor(ratio)) {
        compositor_.emplace(strip_.width(), strip_.height(), static_cast<int>(ratio), textHeight,
                            PixelFormat::Rgba, painter_);
        pixels_.assign(static_cast<std::size_t>(compositor_->pixelWidth()) *
                           static_cast<std::size_t>(compositor_->pixelHeight()),
                       0);
    }
}

bool WebProgram::drawStrip(bool always) {
    // Before the first redraw there is no picture: the strip shows the window beneath.
    if (session_.form().view.redraws() == 0) return false;
    if (!always && session_.form().view.redraws() == drawnRedraw_) return false;
    if (compositor_) {
        session_.form().view.render(*compositor_);
        compositor_->finish(pixels_);
        showOnPage(pixels_, compositor_->pixelWidth(), compositor_->pixelHeight());
    } else {
        strip_.clear();
        session_.form().view.render(strip_);
    }
    drawnRedraw_ = session_.form().view.redraws();
    return true;
}

void WebProgram::warmUp() {
    gasort::web::warmUp([this](const PopulationView& view) {
        if (compositor_) {
            view.render(*compositor_);
            compositor_->finish(pixels_);
        }
    });
}

}  // namespace gasort::web
