/*
 * Records canvas calls as steps in device pixels, each logical coordinate multiplied by the ratio,
 * and draws them only in finish(). textOut() gets a picture number from TextPictures at once, but
 * that picture may still be unpainted. finish() checks the buffer size, has every missing picture
 * painted in batches, replays the steps in call order so later steps cover earlier ones, and
 * clears them. It then lets the pictures be dropped once too many are kept, so numbers from
 * textOut() are valid only until finish() returns.
 */
#include "strip/strip_compositor.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace gasort {

StripCompositor::StripCompositor(int width, int height, int ratio, int textHeight,
                                 PixelFormat format, TextPainter& painter)
    : width_(width),
      height_(height),
      ratio_(ratio),
      format_(format),
      pictures_(ratio, textHeight, format, painter) {}

void StripCompositor::fillRect(int left, int top, int right, int bottom) {
    // The brush colour is converted when the fill is recorded, so a later setBrushColor() does not
    // change it. At ratio 2, fillRect(1,1,3,2) becomes (2,2,6,4).
    steps_.push_back({left * ratio_, top * ratio_, right * ratio_, bottom * ratio_,
                      pixelOf(format_, brush_), -1});
}

void StripCompositor::textOut(int x, int y, const std::string& text) {
    // The picture depends on the text and on the current font and brush colours together.
    const int picture = pictures_.pictureOf(text, font_, brush_);
    const int left = x * ratio_;
    const int top = y * ratio_;
    // The picture's width is already in device pixels; the colour field goes unused in a copy.
    steps_.push_back(
        {left, top, left + pictures_.width(picture), top + pictures_.height(), 0, picture});
}

StripCompositor::Step StripCompositor::clipped(const Step& step) const {
    Step inside = step;
    inside.left = std::max(step.left, 0);
    inside.right = std::min(step.right, pixelWidth());
    inside.top = std::max(step.top, 0);
    inside.bottom = std::min(step.bottom, pixelHeight());
    return inside;
}

void StripCompositor::fill(const Step& step, std::span<std::uint32_t> pixels) const {
    const Step inside = clipped(step);
    // A rectangle clipped to nothing, or one given with right ≤ left, draws nothing.
    if (inside.left >= inside.right || inside.top >= inside.bottom) return;
    const auto length = static_cast<std::size_t>(inside.right - inside.left);
    std::uint32_t* first =
        pixels.data() + static_cast<std::size_t>(inside.top * pixelWidth() + inside.left);
    std::fill(first, first + length, step.colour);
    // The first row copied onto the others: the library's copy moves wider words than the
    // compiler's fill loop, and a redraw fills the whole strip.
    for (int row = inside.top + 1; row < inside.bottom; ++row) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(row * pixelWidth() + inside.left),
                    first, length * sizeof(std::uint32_t));
    }
}

void StripCompositor::copy(const Step& step, std::span<std::uint32_t> pixels) const {
    const Step inside = clipped(step);
    // A step with no height needs no check here, because the row loop then runs zero times.
    if (inside.left >= inside.right) return;
    const int pictureWidth = pictures_.width(step.picture);
    const std::uint32_t* picture = pictures_.pixels(step.picture);
    const auto length = static_cast<std::size_t>(inside.right - inside.left);
    for (int row = inside.top; row < inside.bottom; ++row) {
        // The source row counts from the step's unclipped top, and the column skips whatever
        // clipping cut off on the left. For a step at left -3, the copy starts at picture column
        // 3.
        const std::uint32_t* from = picture +
                                    static_cast<std::size_t>((row - step.top) * pictureWidth) +
                                    static_cast<std::size_t>(inside.left - step.left);
        std::memcpy(pixels.data() + static_cast<std::size_t>(row * pixelWidth() + inside.left),
                    from, length * sizeof(std::uint32_t));
    }
}

void StripCompositor::finish(std::span<std::uint32_t> pixels) {
    if (pixels.size() !=
        static_cast<std::size_t>(pixelWidth()) * static_cast<std::size_t>(pixelHeight())) {
        // Thrown before anything changes, so the recorded steps and pictures remain for a call
        // with the right buffer.
        throw std::invalid_argument("StripCompositor::finish: pixels of another size");
    }
    // Must come before the copies, which read the pictures' pixels.
    pictures_.paintMissing();
    for (const Step& step : steps_) {
        if (step.picture < 0) {
            fill(step, pixels);
        } else {
            copy(step, pixels);
        }
    }
    steps_.clear();
    // Done only after every copy, because dropping the pictures invalidates the numbers the steps
    // hold.
    pictures_.forgetAllPastMost();
}

}  // namespace gasort
