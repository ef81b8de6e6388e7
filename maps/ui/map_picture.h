#pragma once

// A map picture on screen: the upper 800 × 600 of the 800 × 620 bitmap that
// the redraw paints, and the presses on it.

#include <QImage>
#include <QWidget>

#include <functional>

namespace zx {

class TMapPicture : public QWidget {
    Q_OBJECT
public:
    explicit TMapPicture(QWidget* parent = nullptr);

    QImage Picture;
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y)> OnMouseDown;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace zx
