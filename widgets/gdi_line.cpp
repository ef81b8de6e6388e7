/*
 * Reproduces on QPainter the end-exclusive lines and right/bottom-exclusive rectangles the widgets
 * were laid out with. GdiLine chooses one of three ways to draw a segment by pen width and style,
 * and GdiPolyline chains segments. Frame3D and FrameSides build nested one-pixel outlines from
 * those lines, saving the painter's pen first and restoring it before they return.
 */
#include "widgets/gdi_line.h"

#include <QPainter>
#include <QPen>

#include <cstdlib>
#include <vector>

namespace zx {

QColor ToQColor(TColor color)
{
    const Rgb c = SplitColor(color);
    return QColor(c.r, c.g, c.b);
}

TColor ToTColor(const QColor& color) { return RGBColor(color.red(), color.green(), color.blue()); }

void GdiLine(QPainter& painter, QPoint a, QPoint b)
{
    // A zero-length line covers no pixels, so nothing is drawn.
    if (a == b)
        return;
    const int dx = b.x() - a.x(), dy = b.y() - a.y();
    const QPen pen = painter.pen();
    if (pen.style() == Qt::NoPen)
        return;
    if (pen.width() > 1) {
        const int steps = std::max(std::abs(dx), std::abs(dy));
        // Wide pens stop one pixel short along the major axis: a=(0,0) and b=(10,4) give 10 steps
        // and an end of (9, 3.6). A single step draws only a.
        const QPointF end(a.x() + dx * (steps - 1.0) / steps, a.y() + dy * (steps - 1.0) / steps);
        if (steps > 1)
            painter.drawLine(QPointF(a), end);
        else
            painter.drawPoint(a);
        return;
    }
    // A solid horizontal or vertical line is a one-pixel rectangle: the same
    // pixels as the walk below at a fraction of its cost.
    if ((dx == 0 || dy == 0) && pen.style() == Qt::SolidLine &&
        painter.compositionMode() == QPainter::CompositionMode_SourceOver && pen.color().alpha() == 255) {
        // For a negative direction the rectangle starts one past b, so it covers a but not b:
        // a=(5,2) and b=(1,2) fill x 2 to 5.
        const int left = dx < 0 ? b.x() + 1 : a.x();
        const int top = dy < 0 ? b.y() + 1 : a.y();
        painter.fillRect(QRect(left, top, std::max(std::abs(dx), 1), std::max(std::abs(dy), 1)), pen.color());
        return;
    }
    // Bresenham's walk; the last pixel is the end point and is not drawn.
    std::vector<QPoint> pixels;
    const int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
    const int adx = std::abs(dx), ady = std::abs(dy);
    int x = a.x(), y = a.y();
    int error = adx - ady;
    const int steps = std::max(adx, ady);
    pixels.reserve(static_cast<std::size_t>(steps));
    for (int i = 0; i < steps; ++i) {
        pixels.push_back(QPoint(x, y));
        const int e2 = 2 * error;
        if (e2 > -ady) {
            error -= ady;
            x += sx;
        }
        if (e2 < adx) {
            error += adx;
            y += sy;
        }
    }
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    // Antialiasing is switched off so that each point lands on one whole pixel, and the caller's
    // setting is restored afterwards.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawPoints(pixels.data(), static_cast<int>(pixels.size()));
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

void GdiLine(QPainter& painter, int x1, int y1, int x2, int y2)
{
    GdiLine(painter, QPoint(x1, y1), QPoint(x2, y2));
}

void GdiPolyline(QPainter& painter, std::initializer_list<QPoint> points)
{
    // The pointer into the initializer list stays valid for the whole call. Each segment leaves
    // out its end, but the next segment starts there, so only the final point is missing.
    const QPoint* previous = nullptr;
    for (const QPoint& point : points) {
        if (previous)
            GdiLine(painter, *previous, point);
        previous = &point;
    }
}

void GdiFillRect(QPainter& painter, const QRect& gdiRect, const QColor& color)
{
    if (gdiRect.width() > 0 && gdiRect.height() > 0)
        painter.fillRect(gdiRect, color);
}

QRect Frame3D(QPainter& painter, QRect rect, const QColor& topColor, const QColor& bottomColor, int width)
{
    int left = rect.left(), top = rect.top();
    // right and bottom here are the last column and row, inclusive.
    int right = rect.left() + rect.width() - 1, bottom = rect.top() + rect.height() - 1;
    const QPen saved = painter.pen();
    for (int pass = 0; pass < width; ++pass) {
        painter.setPen(QPen(topColor, 1));
        GdiPolyline(painter, {QPoint(left, bottom), QPoint(left, top), QPoint(right, top)});
        painter.setPen(QPen(bottomColor, 1));
        // This line runs to left - 1 so that its excluded end falls outside the frame and the
        // bottom-left pixel is still drawn.
        GdiPolyline(painter, {QPoint(right, top), QPoint(right, bottom), QPoint(left - 1, bottom)});
        ++left, ++top, --right, --bottom;
    }
    painter.setPen(saved);
    // Back to exclusive edges: a 10×10 rect at the origin with width 1 returns QRect(1, 1, 8, 8).
    return GdiRect(left, top, right + 1, bottom + 1);
}

QRect FrameSides(QPainter& painter, QRect gdiRect, int sides, const QColor& topLeft, const QColor& bottomRight, int width)
{
    // r and b are exclusive, so the right and bottom lines go at r - 1 and b - 1. Only the chosen
    // sides move in on each pass.
    int l = gdiRect.left(), t = gdiRect.top(), r = gdiRect.left() + gdiRect.width(), b = gdiRect.top() + gdiRect.height();
    const QPen saved = painter.pen();
    for (int pass = 0; pass < width; ++pass) {
        painter.setPen(QPen(topLeft, 1));
        if (sides & sideLeft)
            GdiLine(painter, l, b - 1, l, t);
        if (sides & sideTop)
            GdiLine(painter, l, t, r, t);
        painter.setPen(QPen(bottomRight, 1));
        if (sides & sideRight)
            GdiLine(painter, r - 1, t, r - 1, b);
        if (sides & sideBottom)
            GdiLine(painter, l, b - 1, r, b - 1);
        if (sides & sideLeft)
            ++l;
        if (sides & sideTop)
            ++t;
        if (sides & sideRight)
            --r;
        if (sides & sideBottom)
            --b;
    }
    painter.setPen(saved);
    return GdiRect(l, t, r, b);
}

} // namespace zx
