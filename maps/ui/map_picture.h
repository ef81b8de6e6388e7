#pragma once

// A map picture on screen: the upper 800 × 600 of the 800 × 620 bitmap that
// the redraw paints, the pointer on it, and its hint.

#include "maps/click_actions.h"
#include "maps/view_model.h"

#include <QImage>
#include <QWidget>

#include <cstdint>

#include <functional>
#include <string>
#include <vector>

namespace zx {

class TMapPicture : public QWidget {
    Q_OBJECT
public:
    explicit TMapPicture(QWidget* parent = nullptr);

    QImage Picture;
    // The last finished picture, which the pan preview shifts.
    QImage Finished;

    // The shift state holds the keys and the buttons held: at a press with
    // the pressed one (and kDoubleClick for the double click's second press),
    // at a release without the released one.
    using MouseHandler = std::function<void(Qt::MouseButton button, ShiftState shift, int x, int y)>;
    MouseHandler OnMouseDown;
    MouseHandler OnMouseUp;
    std::function<void(ShiftState shift, int x, int y)> OnMouseMove;
    std::function<void(int x, int y)> OnDoubleClick;

    // The hint of the points under the pointer as the program writes it (CR
    // line ends, CR LF CR LF between points); empty switches it off.
    void SetHint(const std::string& cp1250Text);
    const std::string& HintText() const { return hint_; }

    // Drawn in the inverting pen (not-XOR), so that drawing the same shape
    // again restores the pixels: a polyline, or an ellipse in the box.
    void DrawInverted(const std::vector<PixelPoint>& polyline, QColor colour, int width);
    void DrawInvertedEllipse(PixelPoint centre, int radius, QColor colour, int width);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::string hint_;
    // One mark per pixel of Picture, all clear between drawings: the pixels
    // an inverted shape has taken already.
    std::vector<std::uint8_t> taken_;
};

ShiftState ShiftOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

} // namespace zx
