#pragma once

#include <QWidget>

namespace gasort {

// A rectangle shape with a clear brush: only its black one-pixel frame shows. At a height of
// one pixel it is a horizontal line.
class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    explicit ShapeWidget(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace gasort
