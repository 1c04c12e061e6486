// The core's canvases under the one contract of a Canvas: the recording canvas of the view's
// tests, and the strip's compositor in both pixel formats at ratios 1 and 2.
#include "strip/canvas_contract.h"

#include <algorithm>
#include <vector>

#include "strip/marking_painter.h"
#include "strip/strip_compositor.h"
#include "support/recording_canvas.h"

namespace gasort::test {

// The recorded calls replayed in their order onto a grid of colours, a text as the marking
// painter paints it: what the calls would show on any surface.
class RecordingProbe {
public:
    // The grid is built only by draw. Until then, colourAt has nothing to read.
    RecordingProbe(int width, int height) : canvas_(width, height) {}

    void draw(const std::function<void(Canvas&)>& calls) {
        calls(canvas_);
        // The grid starts as kMixed, so a pixel no call painted never matches a real colour.
        grid_.assign(static_cast<std::size_t>(canvas_.width() * canvas_.height()), kMixed);
        std::size_t fill = 0;
        std::size_t text = 0;
        // Fills and texts are kept in separate lists. They are merged back by their call number,
        // so later calls cover earlier ones as they would on a surface.
        while (fill < canvas_.fills.size() || text < canvas_.texts.size()) {
            // A fill goes first when no texts are left or its call number is lower. On equal
            // numbers the text wins, because the test is strict.
            const bool fillFirst = text == canvas_.texts.size() ||
                                   (fill < canvas_.fills.size() &&
                                    canvas_.fills[fill].call < canvas_.texts[text].call);
            if (fillFirst) {
                const auto& f = canvas_.fills[fill++];
                paint({f.left, f.top, f.right, f.bottom}, f.brush);
            } else {
                const auto& t = canvas_.texts[text++];
                paint(textBox(t.x, t.y, t.text), t.brush);
                // The brush covers the whole box, then the font colour marks only its top-left
                // pixel, as MarkingPainter does.
                paint({t.x, t.y, t.x + 1, t.y + 1}, t.font);
            }
        }
    }
    std::int32_t colourAt(int x, int y) const { return grid_[index(x, y)]; }
    Area textBox(int x, int y, const std::string& text) const {
        // "47" is 2 pixels wide and kTextHeight (3) high.
        return {x, y, x + static_cast<int>(text.size()), y + MarkingPainter::kTextHeight};
    }
    // The area is clipped to the canvas first, so boxes lying partly outside it can be asked about
    // safely.
    bool shows(Area area, std::int32_t colour) const {
        for (int y = std::max(area.top, 0); y < std::min(area.bottom, canvas_.height()); ++y) {
            for (int x = std::max(area.left, 0); x < std::min(area.right, canvas_.width()); ++x) {
                if (colourAt(x, y) == colour) return true;
            }
        }
        return false;
    }

private:
    // There is no range check. Callers clip first, and colourAt relies on its caller staying
    // inside the canvas.
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y * canvas_.width() + x);
    }
    // Painting clips the same way, which is how fills and texts past the edges get cut.
    void paint(Area area, std::int32_t colour) {
        for (int y = std::max(area.top, 0); y < std::min(area.bottom, canvas_.height()); ++y) {
            for (int x = std::max(area.left, 0); x < std::min(area.right, canvas_.width()); ++x) {
                grid_[index(x, y)] = colour;
            }
        }
    }

    RecordingCanvas canvas_;
    std::vector<std::int32_t> grid_;
};

template <PixelFormat kFormat, int kRatio>
class CompositorProbe {
public:
    static constexpr const char* kName =
        kFormat == PixelFormat::Rgba ? (kRatio == 1 ? "CompositorRgba1" : "CompositorRgba2")
                                     : (kRatio == 1 ? "CompositorXrgb1" : "CompositorXrgb2");

    // The members are built in declaration order: painter_ exists before compositor_ takes it, and
    // pixels_ is sized from the compositor's device size. The lambda reads pixels_ when it is
    // called, so it sees what finish has written.
    CompositorProbe(int width, int height)
        : compositor_(width, height, kRatio, MarkingPainter::kTextHeight, kFormat, painter_),
          pixels_(static_cast<std::size_t>(compositor_.pixelWidth() * compositor_.pixelHeight())),
          shown_(width, height, kRatio, [this](int x, int y) {
              return colourOf(kFormat,
                              pixels_[static_cast<std::size_t>(y * compositor_.pixelWidth() + x)]);
          }) {}

    void draw(const std::function<void(Canvas&)>& calls) {
        calls(compositor_);
        // finish writes the composed device pixels into pixels_, in the probe's format.
        compositor_.finish(pixels_);
    }
    std::int32_t colourAt(int x, int y) const { return shown_.colourAt(x, y); }
    Area textBox(int x, int y, const std::string& text) {
        // The width comes from the painter the compositor draws with, so the box matches what it
        // paints.
        return {x, y, x + painter_.textWidth(text), y + MarkingPainter::kTextHeight};
    }
    bool shows(Area area, std::int32_t colour) const { return shown_.shows(area, colour); }

private:
    MarkingPainter painter_;
    StripCompositor compositor_;
    std::vector<std::uint32_t> pixels_;
    // At ratio 2 a logical pixel covers 2 x 2 device pixels. A text's font mark colours just one
    // of them, so that logical pixel reads kMixed.
    DevicePixels<std::function<std::int32_t(int, int)>> shown_;
};

// Named for the test list.
struct CompositorRgbaAtRatio1 : CompositorProbe<PixelFormat::Rgba, 1> {
    using CompositorProbe::CompositorProbe;
};
// The derived names stand in for the template in the test list.
struct CompositorXrgbAtRatio1 : CompositorProbe<PixelFormat::Xrgb, 1> {
    using CompositorProbe::CompositorProbe;
};
struct CompositorRgbaAtRatio2 : CompositorProbe<PixelFormat::Rgba, 2> {
    using CompositorProbe::CompositorProbe;
};
struct CompositorXrgbAtRatio2 : CompositorProbe<PixelFormat::Xrgb, 2> {
    using CompositorProbe::CompositorProbe;
};

using CoreCanvases = testing::Types<RecordingProbe, CompositorRgbaAtRatio1, CompositorXrgbAtRatio1,
                                    CompositorRgbaAtRatio2, CompositorXrgbAtRatio2>;
// Each of the seven registered tests runs once for each of the five probes.
INSTANTIATE_TYPED_TEST_SUITE_P(CanvasContract, CanvasContract, CoreCanvases);

}  // namespace gasort::test
