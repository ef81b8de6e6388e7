#pragma once

// Drawing as the windows were laid out on: a line leaves out its end point, a
// rectangle (left, top, right, bottom) leaves out its right column and bottom
// row.  QPainter draws both ends of a line and inclusive rectangles, so every
// place where the difference shows goes through these helpers.

#include "widgets/tcolor.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <initializer_list>

class QPainter;

namespace zx {

QColor ToQColor(TColor color);
TColor ToTColor(const QColor& color);

// Rectangle of the edges (left, top, right, bottom), right and bottom excluded.
inline QRect GdiRect(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

// A line from a towards b in the painter's pen, b itself left out.  One-pixel
// pens follow the pixels of Bresenham's algorithm; wider pens are shortened by
// one pixel along the line.
void GdiLine(QPainter& painter, QPoint a, QPoint b);
void GdiLine(QPainter& painter, int x1, int y1, int x2, int y2);

// Connected lines through the points, the last point left out.
void GdiPolyline(QPainter& painter, std::initializer_list<QPoint> points);

// Fills the rectangle (left, top, right, bottom) without its right column and
// bottom row, as a window brush fill does.
void GdiFillRect(QPainter& painter, const QRect& gdiRect, const QColor& color);

// The platform's three-dimensional frame: width times an outline of the
// rectangle, top and left in topColor, bottom and right in bottomColor, each
// pass one pixel further in.  Returns the rectangle inside the frame.
QRect Frame3D(QPainter& painter, QRect rect, const QColor& topColor, const QColor& bottomColor, int width);

// Sides of a frame, as bits.
enum FrameSide { sideLeft = 1, sideTop = 2, sideRight = 4, sideBottom = 8, sideAll = 15 };

// width nested one-pixel lines on the chosen sides of the rectangle (left,
// top, right, bottom excluded): left and top in the first colour, right and
// bottom one pixel inside the right and bottom edges in the second; each pass
// moves the chosen sides one pixel in.  Returns the rectangle left inside.
QRect FrameSides(QPainter& painter, QRect gdiRect, int sides, const QColor& topLeft, const QColor& bottomRight, int width);

} // namespace zx
