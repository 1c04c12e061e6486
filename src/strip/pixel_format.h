#pragma once

#include <cstdint>

namespace gasort {

// How a pixel of the strip holds a colour. Each front-end composes the strip in the format its
// surface takes, so that the finished pixels are shown without a conversion.
enum class PixelFormat {
    Rgba,  // the bytes R, G, B, A: 0xAABBGGRR words on a little-endian machine (an HTML canvas)
    Xrgb,  // 0xFFRRGGBB words (Qt's QImage::Format_RGB32)
};

// The opaque pixel of a 0x00BBGGRR colour.
constexpr std::uint32_t pixelOf(PixelFormat format, std::int32_t colour) {
    const auto bgr = static_cast<std::uint32_t>(colour) & 0xFFFFFFu;
    if (format == PixelFormat::Rgba) return 0xFF000000u | bgr;
    return 0xFF000000u | (bgr & 0xFFu) << 16 | (bgr & 0xFF00u) | (bgr >> 16 & 0xFFu);
}

// The 0x00BBGGRR colour of a pixel, its alpha left out.
constexpr std::int32_t colourOf(PixelFormat format, std::uint32_t pixel) {
    if (format == PixelFormat::Rgba) return static_cast<std::int32_t>(pixel & 0xFFFFFFu);
    return static_cast<std::int32_t>((pixel & 0xFFu) << 16 | (pixel & 0xFF00u) |
                                     (pixel >> 16 & 0xFFu));
}

}  // namespace gasort
