/*
 * Draws the identical-point sketch as a fixed-size image and shows it in a widget that overlays a
 * selection outline. RenderIdentSketch paints, in order, the dotted radius circle, an optional
 * quadrilateral frame, the green centre marker, a 100-pixel scale bar, the centre's coordinates,
 * blue crosses for batch points, red diamonds for identical points and a square round the
 * highlighted one. Points are placed by SketchPixelOf relative to the centre at the scale
 * SketchScale derives from the radius. The view keeps the rendered image apart from the outline,
 * so changing the outline only repaints, and it forwards mouse events to optional callbacks.
 */
#include "localparams/ui/ident_sketch.h"

#include "core/c_format.h"
#include "core/rounding.h"
#include "localparams/ui/ident_point_symbol.h"
#include "widgets/gdi_line.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zx {
namespace {

constexpr QPoint kCentrePixel(kSketchCentreColumn, kSketchCentreRow);

QPoint PixelOf(const SketchPixel& p) { return {p.column, p.row}; }

// The rectangle between two corners given in any order, both included.
// (QRect::normalized moves reversed edges by a pixel.)
QRect Spanned(QPoint a, QPoint b)
{
    // Corners (50, 80) and (20, 10) give the rectangle from (20, 10) to (50, 80), columns 20 to 50
    // inclusive.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

QString Format(const char* format, long double value)
{
    return QString::fromStdString(FormatInC(format, value));
}

void DrawOutline(QPainter& painter, const SketchOutline& outline)
{
    // Kind 0 draws nothing, 1 the spanned rectangle, and any other kind a circle centred on Anchor
    // and passing through Corner.
    if (outline.Kind == 0)
        return;
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    if (outline.Kind == 1) {
        painter.drawRect(Spanned(outline.Anchor, outline.Corner));
    } else {
        const int r = outline.Radius();
        painter.drawEllipse(outline.Anchor, r, r);
    }
    painter.restore();
}

} // namespace

std::vector<SketchPixel> IdentSketchPixels(const IdentPoint& centre, const std::vector<IdentPoint>& points,
                                           long double radiusKm)
{
    const long double scale = SketchScale(radiusKm);
    std::vector<SketchPixel> pixels;
    // Pixels keep the order of the points, so pixel k belongs to point k; RenderIdentSketch relies
    // on this to pair each pixel with its point's Tick and with Highlight.
    for (const IdentPoint& p : points)
        pixels.push_back(SketchPixelOf(p.X, p.Y, centre.X, centre.Y, scale));
    return pixels;
}

QImage RenderIdentSketch(const SketchModel& m)
{
    QImage image(kSketchWidth, kSketchHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("Arial"));
    const long double scale = SketchScale(m.RadiusKm);

    painter.setPen(QPen(QColor(0, 0, 255), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(kCentrePixel, kSketchRadiusPixels, kSketchRadiusPixels);

    // The frame needs a centre to be placed against, so without one it is skipped even when
    // active.
    if (m.Frame && m.Frame->Active && m.Frame->Kind == kFrameQuadrilateral && m.Centre) {
        const SelectionFrameRecord& f = *m.Frame;
        QPolygon quad;
        for (auto [x, y] : {std::pair{f.Corner1X, f.Corner1Y}, {f.Corner2X, f.Corner2Y}, {f.Corner3X, f.Corner3Y},
                            {f.Corner4X, f.Corner4Y}})
            quad << PixelOf(SketchPixelOf(x, y, m.Centre->X, m.Centre->Y, scale));
        painter.setPen(QPen(QColor(128, 128, 128), 1, Qt::DashDotLine));
        painter.drawPolygon(quad);
    }

    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(0, 128, 0));
    // The centre marker is a 10 by 10 disc whose corner is 5 pixels up and left of the centre
    // pixel.
    painter.drawEllipse(QRect(kCentrePixel.x() - 5, kCentrePixel.y() - 5, 10, 10));

    painter.setPen(QPen(Qt::black, 3));
    // The bar spans 100 pixels, columns 400 to 500, with short end ticks; its label is scale times
    // 0.1 in km, so a scale of 2.5 reads "  0.250 km".
    GdiLine(painter, 400, 40, 500, 40);
    GdiLine(painter, 400, 38, 400, 42);
    GdiLine(painter, 500, 38, 500, 42);
    font.setPointSize(10);
    font.setBold(true);
    painter.setFont(font);
    // drawText places the baseline, so adding the ascent puts the top of the text at row 20.
    painter.drawText(QPoint(415, 20 + painter.fontMetrics().ascent()), Format("%7.3Lf", scale * 0.1L) + QStringLiteral(" km"));
    font.setPointSize(8);
    font.setBold(false);
    painter.setFont(font);
    if (m.Centre) {
        const int ascent = painter.fontMetrics().ascent();
        painter.drawText(QPoint(20, 15 + ascent), QStringLiteral("Y0[JTSK]= ") + Format("%12.3Lf", m.Centre->Y) + QStringLiteral(" m"));
        painter.drawText(QPoint(20, 30 + ascent), QStringLiteral("X0[JTSK]= ") + Format("%12.3Lf", m.Centre->X) + QStringLiteral(" m"));
    }

    if (m.BatchPixels)
        for (const SketchPixel& p : *m.BatchPixels)
            DrawIdentPointSymbol(painter, p.column, p.row, {symbolUprightCross, 6, Qt::SolidLine, clBlue, clBlue, true, false});
    if (m.Centre && m.Points) {
        const std::vector<SketchPixel> pixels = IdentSketchPixels(*m.Centre, *m.Points, m.RadiusKm);
        for (std::size_t k = 0; k < pixels.size(); ++k)
            DrawIdentPointSymbol(painter, pixels[k].column, pixels[k].row,
                                 {symbolDiamond, m.SymbolHalfSize, Qt::SolidLine, clBlack, clRed, (*m.Points)[k].Tick, false});
        // A Highlight of -1, or any index past the last point, draws no square.
        if (m.Highlight >= 0 && m.Highlight < static_cast<int>(pixels.size())) {
            const QPoint c = PixelOf(pixels[static_cast<std::size_t>(m.Highlight)]);
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRect(c.x() - 8, c.y() - 8, 16, 16));
        }
    }
    return image;
}

int SketchOutline::Radius() const
{
    const long double dx = Corner.x() - Anchor.x(), dy = Corner.y() - Anchor.y();
    // The rounded distance from Anchor to Corner: Anchor (0, 0) and Corner (3, 4) give 5.
    return static_cast<int>(RoundToInt(std::sqrt(dx * dx + dy * dy)));
}

// One flag per pixel, in pixel order. Kind 1 tests the rectangle with all edges included; any
// other kind compares the distance from Anchor with the rounded Radius, so an edge pixel counts:
// with radius 5, a pixel 3 across and 4 down from the anchor is ticked.
std::vector<bool> TicksInsideOutline(const SketchOutline& outline, const std::vector<SketchPixel>& pixels)
{
    std::vector<bool> ticks;
    const QRect box = Spanned(outline.Anchor, outline.Corner);
    const long double radius = outline.Radius();
    for (const SketchPixel& p : pixels) {
        if (outline.Kind == 1)
            ticks.push_back(p.column >= box.left() && p.column <= box.right() && p.row >= box.top() &&
                            p.row <= box.bottom());
        else
            ticks.push_back(std::hypot(static_cast<long double>(p.column - outline.Anchor.x()),
                                       static_cast<long double>(p.row - outline.Anchor.y())) <= radius);
    }
    return ticks;
}

IdentSketchView::IdentSketchView(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kSketchWidth, kSketchHeight);
    // Mouse tracking delivers move events without a button held, so OnMouseMove also sees plain
    // hovering.
    setMouseTracking(true);
}

void IdentSketchView::SetPicture(QImage picture)
{
    picture_ = std::move(picture);
    update();
}

void IdentSketchView::SetOutline(const SketchOutline& outline)
{
    outline_ = outline;
    update();
}

void IdentSketchView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The outline is drawn over the stored image and is never baked into it.
    painter.drawImage(0, 0, picture_);
    DrawOutline(painter, outline_);
}

void IdentSketchView::mousePressEvent(QMouseEvent* event)
{
    // Each callback is optional; positions are rounded to whole widget pixels, the same
    // coordinates the sketch image uses.
    if (OnMouseDown)
        OnMouseDown(event->button(), event->modifiers(), event->position().toPoint().x(), event->position().toPoint().y());
}

void IdentSketchView::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        OnMouseMove(event->modifiers(), event->position().toPoint().x(), event->position().toPoint().y());
}

void IdentSketchView::mouseReleaseEvent(QMouseEvent* event)
{
    if (OnMouseUp)
        OnMouseUp(event->button(), event->modifiers(), event->position().toPoint().x(), event->position().toPoint().y());
}

} // namespace zx
