#include "maps/ui/map_picture.h"

#include "maps/ui/map_redraw.h"
#include "platform/text_qt.h"

#include <QMouseEvent>
#include <QPainter>

namespace zx {

namespace {

QPoint At(const QMouseEvent* event)
{
    return {static_cast<int>(event->position().x()), static_cast<int>(event->position().y())};
}

QPen InvertingPen(QColor colour, int width)
{
    QPen pen(colour);
    pen.setWidth(width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

} // namespace

TMapPicture::TMapPicture(QWidget* parent)
    : QWidget(parent), Picture(NewMapPicture(kPictureWidth, kPictureHeight)), Finished(Picture)
{
    setFixedSize(kPictureWidth, kPictureHeight);
    setMouseTracking(true);
}

QSize TMapPicture::sizeHint() const
{
    return {kPictureWidth, kPictureHeight};
}

void TMapPicture::SetHint(const std::string& cp1250Text)
{
    if (cp1250Text == hint_)
        return;
    hint_ = cp1250Text;
    QString shown = Cp1250ToQString(cp1250Text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    setToolTip(shown);
}

void TMapPicture::DrawInverted(const std::vector<PixelPoint>& polyline, QColor colour, int width)
{
    if (polyline.size() < 2)
        return;
    QPainter painter(&Picture);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setPen(InvertingPen(colour, width));
    std::vector<QPoint> points;
    for (const PixelPoint& p : polyline)
        points.emplace_back(p.x, p.y);
    painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    painter.end();
    update();
}

void TMapPicture::DrawInvertedEllipse(PixelPoint centre, int radius, QColor colour, int width)
{
    QPainter painter(&Picture);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setPen(InvertingPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPoint(centre.x, centre.y), radius, radius);
    painter.end();
    update();
}

void TMapPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), Picture, QRect(0, 0, kPictureWidth, kPictureHeight));
}

void TMapPicture::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown)
        OnMouseDown(event->button(), ShiftOf(event->buttons(), event->modifiers()), At(event).x(), At(event).y());
}

void TMapPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (OnMouseUp)
        OnMouseUp(event->button(), ShiftOf(event->buttons(), event->modifiers()), At(event).x(), At(event).y());
}

void TMapPicture::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        OnMouseMove(ShiftOf(event->buttons(), event->modifiers()), At(event).x(), At(event).y());
}

void TMapPicture::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The double click's own handler first, then its second press.
    if (OnDoubleClick)
        OnDoubleClick(At(event).x(), At(event).y());
    if (OnMouseDown)
        OnMouseDown(event->button(), ShiftOf(event->buttons(), event->modifiers()) | kDoubleClick, At(event).x(),
                    At(event).y());
}

ShiftState ShiftOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    ShiftState s = 0;
    if (modifiers & Qt::ShiftModifier)
        s |= kShiftKey;
    if (modifiers & Qt::AltModifier)
        s |= kAltKey;
    if (modifiers & Qt::ControlModifier)
        s |= kCtrlKey;
    if (buttons & Qt::LeftButton)
        s |= kLeftButton;
    if (buttons & Qt::RightButton)
        s |= kRightButton;
    if (buttons & Qt::MiddleButton)
        s |= kMiddleButton;
    return s;
}

} // namespace zx
