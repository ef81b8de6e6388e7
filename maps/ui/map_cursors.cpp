#include "maps/ui/map_cursors.h"

#include <QPainter>
#include <QPixmap>

namespace zx {

namespace {

constexpr int kSize = 32;
constexpr int kMid = kSize / 2;

// Black strokes with a white rim, so that the cursor shows on any map.
QCursor Drawn(void (*strokes)(QPainter&))
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::SquareCap));
    strokes(painter);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap));
    strokes(painter);
    painter.end();
    return QCursor(pixmap, kMid, kMid);
}

// Four arrows out of the centre: the whole picture moves.
void PanStrokes(QPainter& p)
{
    p.drawLine(kMid, 3, kMid, kSize - 4);
    p.drawLine(3, kMid, kSize - 4, kMid);
    const QPoint tips[] = {{kMid, 3}, {kMid, kSize - 4}, {3, kMid}, {kSize - 4, kMid}};
    const QPoint barbs[][2] = {{{-4, 4}, {4, 4}}, {{-4, -4}, {4, -4}}, {{4, -4}, {4, 4}}, {{-4, -4}, {-4, 4}}};
    for (int k = 0; k < 4; ++k)
        for (const QPoint& b : barbs[k])
            p.drawLine(tips[k], tips[k] + b);
}

// A cross with a small square: the point goes where the centre is.
void PointStrokes(QPainter& p)
{
    p.drawLine(kMid, 2, kMid, kMid - 5);
    p.drawLine(kMid, kMid + 5, kMid, kSize - 3);
    p.drawLine(2, kMid, kMid - 5, kMid);
    p.drawLine(kMid + 5, kMid, kSize - 3, kMid);
    p.drawRect(kMid - 3, kMid - 3, 6, 6);
}

} // namespace

const QCursor& PointDragCursor()
{
    static const QCursor cursor = Drawn(PointStrokes);
    return cursor;
}

const QCursor& PanCursor()
{
    static const QCursor cursor = Drawn(PanStrokes);
    return cursor;
}

} // namespace zx
