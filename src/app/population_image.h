#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "window/canvas.h"
#include "window/population_view.h"

namespace gasort {

// Image1: shows the picture of the population view unscaled at its top-left corner. The
// picture is drawn from the view's last redraw when the widget paints (or the picture is
// asked for), so the many redraws of a run cost nothing here. It is made by its first
// drawing, at the size the widget has then, and keeps that size; before the first redraw
// the strip shows the window's background.
class PopulationImage : public QWidget, public Canvas {
    Q_OBJECT
public:
    explicit PopulationImage(QWidget* parent = nullptr);
    ~PopulationImage() override;

    void setView(const PopulationView* view);
    // The view was redrawn: the picture must follow at the next paint.
    void redrawn() { update(); }

    int width() const override;
    int height() const override;
    void setBrushColor(std::int32_t colour) override;
    void fillRect(int left, int top, int right, int bottom) override;
    void setFontColor(std::int32_t colour) override;
    void textOut(int x, int y, const std::string& text) override;

    // The picture as the last redraw defines it.
    const QImage& picture();

    // 0x00BBGGRR as a Qt colour.
    static QColor toColor(std::int32_t colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ensurePicture();
    void bringUpToDate();

    // A piece of text on its box is drawn once per colour pair and then copied: the strip
    // shows few different texts (one digit genes, penalties up to 99) in few colours.
    const QImage& textImage(const std::string& text);
    QImage drawText(const std::string& text) const;

    struct TextKey {
        std::uint64_t text;     // the characters and their count
        std::uint64_t colours;  // font and brush
        bool operator==(const TextKey&) const = default;
    };
    // Open addressing on a power-of-two table: a redraw looks up 275 texts, and the general
    // map's hashing and bucket division cost more than the copies of their pixels.
    class ShortTexts {
    public:
        const QImage* find(const TextKey& key) const;
        const QImage& add(const TextKey& key, QImage image);
        void clear();
        std::size_t size() const { return images_.size(); }

    private:
        static constexpr int kBits = 13;  // twice the most texts kept
        std::size_t slotOf(const TextKey& key) const;

        std::vector<std::pair<TextKey, int>> slots_;  // -1: empty
        std::vector<QImage> images_;
    };
    const PopulationView* view_ = nullptr;
    ShortTexts shortTextImages_;
    std::unordered_map<std::string, QImage> textImages_;
    std::int32_t brushCode_ = 0xFFFFFF;
    std::int32_t fontCode_ = 0;
    std::uint64_t renderedRedraw_ = 0;
    std::unique_ptr<QPainter> painter_;  // open while the view draws
    QImage picture_;
    uchar* pixels_ = nullptr;  // the picture's pixels while the view draws at ratio 1
    QColor brush_{Qt::white};
    QColor font_{Qt::black};
};

}  // namespace gasort
