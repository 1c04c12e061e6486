/*
 * Keeps a picture of each text in each font and brush pair. pictureOf() hands out a number at
 * once, with the device width fixed, and queues the text as missing. paintMissing() groups the
 * missing texts into sheets of bounded height, has the front-end's painter paint each sheet, and
 * cuts each box out into its picture. Widths are cached by text alone and survive
 * forgetAllPastMost(), which drops every picture and its index entry together.
 */
#include "strip/text_pictures.h"

#include <algorithm>
#include <cstring>

namespace gasort {

namespace {

// The page's canvas takes a sheet of at most 32767 pixels a side; this stays well within.
constexpr int kMostSheetHeight = 8192;

std::uint64_t colourPair(std::int32_t font, std::int32_t brush) {
    // The font goes in the high 32 bits and the brush in the low 32: a font of 0xFF with a brush
    // of 0xFFFFFF gives 0x000000FF00FFFFFF.
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(font)) << 32 |
           static_cast<std::uint32_t>(brush);
}

}  // namespace

TextPictures::TextPictures(int ratio, int textHeight, PixelFormat format, TextPainter& painter)
    : ratio_(ratio), textHeight_(textHeight), format_(format), painter_(painter) {}

int TextPictures::pictureOf(std::string_view text, std::int32_t font, std::int32_t brush) {
    const std::uint64_t colours = colourPair(font, brush);
    const int found = index_.find(text, colours);
    if (found != PictureIndex::kNone) return found;
    // A picture's number is its position in pictures_ and stays valid until forgetAllPastMost()
    // clears the vector.
    const int picture = static_cast<int>(pictures_.size());
    // The pixels stay empty until paintMissing() runs.
    pictures_.push_back({widthOf(text) * ratio_, {}});
    missing_.push_back({std::string(text), font, brush, picture});
    index_.add(text, colours, picture);
    return picture;
}

int TextPictures::widthOf(std::string_view text) {
    const auto found = widths_.find(std::string(text));
    if (found != widths_.end()) return found->second;
    // A width of at least 1 keeps every picture, and every sheet row, from having zero width.
    const int width = std::max(1, painter_.textWidth(text));
    widths_.emplace(std::string(text), width);
    return width;
}

void TextPictures::paintMissing() {
    // This is the number of boxes that fit under kMostSheetHeight rows, for example 204 with boxes
    // 40 rows high, and at least one even when a box is taller.
    const auto perSheet =
        static_cast<std::size_t>(std::max(1, kMostSheetHeight / std::max(1, height())));
    // One buffer is reused across sheets, so it is allocated again only when it needs to grow.
    std::vector<std::uint32_t> sheet;
    for (std::size_t first = 0; first < missing_.size(); first += perSheet) {
        const std::size_t count = std::min(perSheet, missing_.size() - first);
        paintSheet(std::span(missing_).subspan(first, count), sheet);
    }
    missing_.clear();
}

void TextPictures::paintSheet(std::span<const Missing> missing, std::vector<std::uint32_t>& sheet) {
    std::vector<TextToPaint> texts;
    int sheetWidth = 1;
    for (const Missing& m : missing) {
        // Boxes are stacked down the sheet one text height apart, with tops given in logical
        // pixels.
        texts.push_back({m.text, m.font, m.brush, static_cast<int>(texts.size()) * textHeight_});
        sheetWidth = std::max(sheetWidth, width(m.picture));
    }
    const auto rowLength = static_cast<std::size_t>(sheetWidth);
    const auto boxHeight = static_cast<std::size_t>(height());
    // Each sheet row is as wide as its widest picture; box i starts i × boxHeight rows down.
    sheet.assign(rowLength * boxHeight * missing.size(), 0);
    painter_.paintSheet(texts, {sheetWidth, static_cast<int>(boxHeight * missing.size()), ratio_,
                                format_, sheet.data()});
    for (std::size_t i = 0; i < missing.size(); ++i) {
        Picture& picture = pictures_[static_cast<std::size_t>(missing[i].picture)];
        const auto pictureWidth = static_cast<std::size_t>(picture.width);
        picture.pixels.resize(pictureWidth * boxHeight);
        const std::uint32_t* from = sheet.data() + i * boxHeight * rowLength;
        for (std::size_t row = 0; row < boxHeight; ++row) {
            // Only the picture's own width is taken from each sheet row; whatever the painter left
            // beside the box is ignored.
            std::memcpy(picture.pixels.data() + row * pictureWidth, from + row * rowLength,
                        pictureWidth * sizeof(std::uint32_t));
        }
    }
}

void TextPictures::forgetAllPastMost() {
    // Everything is dropped rather than only some, and the next redraw repaints whatever it needs;
    // the cached widths are kept.
    if (pictures_.size() <= kMost) return;
    pictures_.clear();
    index_.clear();
}

}  // namespace gasort
