/*
 * Paints a two-colour bevel shape that lets mouse events pass to the widgets beneath it. Each
 * setter stores its value and schedules a repaint. paintEvent chooses the colour order by style,
 * highlight first when raised and shadow first when lowered, and then draws the chosen shape.
 */
#include "widgets/ahm_bevel.h"

#include "widgets/gdi_line.h"

#include <QPainter>

namespace zx {

TAHMBevel::TAHMBevel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(50, 50);
}

void TAHMBevel::SetHighlight(TColor value)
{
    highlight_ = value;
    update();
}

void TAHMBevel::SetShadow(TColor value)
{
    shadow_ = value;
    update();
}

void TAHMBevel::SetShape(TBevelShape value)
{
    shape_ = value;
    update();
}

void TAHMBevel::SetStyle(TBevelStyle value)
{
    style_ = value;
    update();
}

void TAHMBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The first colour goes on the top and left edges and the second on the bottom and right,
    // which makes the bevel look raised or lowered.
    const QColor first = ToQColor(style_ == bsRaised ? highlight_ : shadow_);
    const QColor second = ToQColor(style_ == bsRaised ? shadow_ : highlight_);
    const int w = width(), h = height();
    // Draws the top-left edges in one colour, from the bottom-left corner through the top-left one
    // to the top-right, then the other two edges in the second colour.
    auto outline = [&](int l, int t, int r, int b, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        GdiPolyline(painter, {QPoint(l, b), QPoint(l, t), QPoint(r, t)});
        painter.setPen(bottomRight);
        GdiPolyline(painter, {QPoint(r, t), QPoint(r, b), QPoint(l, b)});
    };
    auto line = [&](int x1, int y1, int x2, int y2, const QColor& color) {
        painter.setPen(color);
        GdiLine(painter, x1, y1, x2, y2);
    };
    switch (shape_) {
    case bsBox: outline(0, 0, w - 1, h - 1, first, second); break;
    case bsFrame:
        // Draws the second colour one pixel right and down, then the first colour over it, which
        // leaves a line of each colour side by side.
        outline(1, 1, w - 1, h - 1, second, second);
        outline(0, 0, w - 2, h - 2, first, first);
        break;
    case bsTopLine:
        line(0, 0, w, 0, first);
        line(0, 1, w, 1, second);
        break;
    case bsBottomLine:
        // The bottom line takes the last two rows, h - 2 and h - 1, with the first colour above
        // the second.
        line(0, h - 2, w, h - 2, first);
        line(0, h - 1, w, h - 1, second);
        break;
    case bsLeftLine:
        line(0, 0, 0, h, first);
        line(1, 0, 1, h, second);
        break;
    case bsRightLine:
        line(w - 2, 0, w - 2, h, first);
        line(w - 1, 0, w - 1, h, second);
        break;
    }
}

} // namespace zx
