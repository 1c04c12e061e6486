/*
 * Draws the strip into its own pixel buffer at a whole device-pixel ratio. fillRect and textOut
 * only record steps scaled to device pixels, and textOut also registers the picture its text and
 * colour pair needs. finish() has the painter paint the missing pictures on sheets, cuts each
 * picture out, then replays the steps in order, clipped to the strip. Pictures and widths stay
 * cached across redraws.
 */
#include "strip_pixels.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace gasort::web {

namespace {

// 0x00BBGGRR is the RGBA byte order of an opaque pixel once the alpha byte is set.
std::uint32_t opaque(std::int32_t colour) {
    // The low three bytes are kept and alpha is set: 0x00332211 becomes 0xFF332211, whose
    // little-endian bytes 11, 22, 33, FF are red, green, blue and alpha.
    return 0xFF000000u | (static_cast<std::uint32_t>(colour) & 0xFFFFFFu);
}

// The page's canvas takes a sheet of at most 32767 pixels a side; this stays well within.
constexpr int kMostSheetHeight = 8192;

}  // namespace

StripPixels::StripPixels(int width, int height, int ratio, int textHeight, TextPainter& painter)
    : width_(width),
      height_(height),
      ratio_(ratio),
      textHeight_(textHeight),
      painter_(painter),
      pixels_(static_cast<std::size_t>(pixelWidth()) * static_cast<std::size_t>(pixelHeight())) {}

std::size_t StripPixels::PictureKeyHash::operator()(const PictureKey& key) const {
    // Equal keys hash alike, as operator== needs; the colours are spread by a multiplication
    // before joining the text's hash.
    return std::hash<std::string>{}(key.text) ^ (key.colours * 0x9E3779B97F4A7C15ULL);
}

void StripPixels::fillRect(int left, int top, int right, int bottom) {
    steps_.push_back(
        {left * ratio_, top * ratio_, right * ratio_, bottom * ratio_, opaque(brush_), -1});
}

void StripPixels::textOut(int x, int y, const std::string& text) {
    // The picture's pixels may not exist yet; finish() paints them before this step is replayed.
    const int picture = pictureOf(text);
    const int left = x * ratio_;
    const int top = y * ratio_;
    steps_.push_back(
        {left, top, left + widthOf(text) * ratio_, top + textHeight_ * ratio_, 0, picture});
}

int StripPixels::widthOf(const std::string& text) {
    const auto found = widths_.find(text);
    if (found != widths_.end()) return found->second;
    // At least one pixel wide, so no picture or sheet is empty, even for an empty text.
    const int width = std::max(1, painter_.textWidth(text));
    widths_.emplace(text, width);
    return width;
}

int StripPixels::pictureOf(const std::string& text) {
    // Font colour in the high 32 bits, brush in the low ones; paintMissing() splits them back out.
    PictureKey key{text, static_cast<std::uint64_t>(static_cast<std::uint32_t>(font_)) << 32 |
                             static_cast<std::uint32_t>(brush_)};
    const auto found = pictureIndex_.find(key);
    if (found != pictureIndex_.end()) return found->second;
    const int index = static_cast<int>(pictures_.size());
    pictures_.push_back({widthOf(text) * ratio_, {}});
    missing_.emplace_back(key, index);
    pictureIndex_.emplace(std::move(key), index);
    return index;
}

void StripPixels::paintMissing() {
    const int height = textHeight_ * ratio_;
    // Pictures per sheet: a 16 CSS-pixel box at ratio 2 is 32 rows, so 8192 / 32 = 256 pictures
    // share a sheet.
    const auto perSheet =
        static_cast<std::size_t>(std::max(1, kMostSheetHeight / std::max(1, height)));
    std::vector<TextToPaint> texts;
    std::vector<std::uint32_t> sheet;
    for (std::size_t first = 0; first < missing_.size(); first += perSheet) {
        const std::size_t end = std::min(missing_.size(), first + perSheet);
        texts.clear();
        int sheetWidth = 1;
        for (std::size_t i = first; i < end; ++i) {
            const auto& [key, index] = missing_[i];
            // The top is in CSS pixels: picture k on this sheet sits k * textHeight_ down, which
            // is k * height device rows.
            texts.push_back({key.text, static_cast<std::int32_t>(key.colours >> 32),
                             static_cast<std::int32_t>(key.colours & 0xFFFFFFFFu),
                             static_cast<int>(i - first) * textHeight_});
            sheetWidth = std::max(sheetWidth, pictures_[static_cast<std::size_t>(index)].width);
        }
        const int sheetHeight = static_cast<int>(texts.size()) * height;
        // Zeroed and as wide as the widest picture; each picture later takes only its own leftmost
        // columns.
        sheet.assign(static_cast<std::size_t>(sheetWidth) * static_cast<std::size_t>(sheetHeight),
                     0);
        painter_.paintSheet(texts, sheetWidth, sheetHeight, sheet.data());
        for (std::size_t i = first; i < end; ++i) {
            Picture& picture = pictures_[static_cast<std::size_t>(missing_[i].second)];
            picture.pixels.resize(static_cast<std::size_t>(picture.width) *
                                  static_cast<std::size_t>(height));
            const std::uint32_t* from = sheet.data() + (i - first) *
                                                           static_cast<std::size_t>(height) *
                                                           static_cast<std::size_t>(sheetWidth);
            for (int row = 0; row < height; ++row) {
                std::memcpy(
                    picture.pixels.data() + static_cast<std::size_t>(row * picture.width),
                    from + static_cast<std::size_t>(row) * static_cast<std::size_t>(sheetWidth),
                    static_cast<std::size_t>(picture.width) * sizeof(std::uint32_t));
            }
        }
    }
    missing_.clear();
}

StripPixels::Step StripPixels::clipped(const Step& step) const {
    Step inside = step;
    inside.left = std::max(step.left, 0);
    inside.right = std::min(step.right, pixelWidth());
    inside.top = std::max(step.top, 0);
    inside.bottom = std::min(step.bottom, pixelHeight());
    return inside;
}

void StripPixels::fill(const Step& step) {
    const Step inside = clipped(step);
    // A step wholly left or right of the strip is skipped; one above or below runs no rows.
    if (inside.left >= inside.right) return;
    for (int row = inside.top; row < inside.bottom; ++row) {
        std::uint32_t* line = pixels_.data() + static_cast<std::size_t>(row * pixelWidth());
        std::fill(line + inside.left, line + inside.right, step.colour);
    }
}

void StripPixels::copy(const Step& step) {
    const Picture& picture = pictures_[static_cast<std::size_t>(step.picture)];
    const Step inside = clipped(step);
    if (inside.left >= inside.right) return;
    for (int row = inside.top; row < inside.bottom; ++row) {
        // Offsetting from the step's own corner skips the picture's rows and columns clipped off
        // the strip's top and left.
        const std::uint32_t* from = picture.pixels.data() +
                                    static_cast<std::size_t>((row - step.top) * picture.width) +
                                    static_cast<std::size_t>(inside.left - step.left);
        std::memcpy(pixels_.data() + static_cast<std::size_t>(row * pixelWidth() + inside.left),
                    from,
                    static_cast<std::size_t>(inside.right - inside.left) * sizeof(std::uint32_t));
    }
}

void StripPixels::finish() {
    // Pictures are painted first because copy() reads them; steps replay in recorded order, so
    // later ones cover earlier ones.
    paintMissing();
    for (const Step& step : steps_) {
        if (step.picture < 0) {
            fill(step);
        } else {
            copy(step);
        }
    }
    steps_.clear();
    // The colours keep changing: past this many pictures, start over.
    if (pictures_.size() > kMostPictures) {
        // Index and pictures are cleared together so no key names a dropped picture; steps_ is
        // already empty, so no recorded step holds a dropped number.
        pictures_.clear();
        pictureIndex_.clear();
    }
}

}  // namespace gasort::web
