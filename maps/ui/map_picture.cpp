/*
 * Shows the top kPictureWidth × kPictureHeight rows of Picture as a fixed-size widget, hands its
 * mouse events to optional std::function handlers together with a ShiftState bit set built by
 * ShiftOf, and keeps a cp1250 hint as its tooltip. It also draws self-inverting shapes straight
 * into Picture. DrawInverted rasterises a polyline by hand: it collects each covered pixel once in
 * taken_, combines it by not-XOR, and clears its marks again. DrawInvertedEllipse uses QPainter's
 * raster operation. Both call update so that paintEvent shows the result.
 */
#include "maps/ui/map_picture.h"

#include "maps/ui/map_redraw.h"
#include "platform/text_qt.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace zx {

namespace {

// Truncates the floating-point pointer position toward zero, giving whole pixel coordinates.
QPoint At(const QMouseEvent* event)
{
    return {static_cast<int>(event->position().x()), static_cast<int>(event->position().y())};
}

// A pen of the given width with square caps and miter joins; it is only used together with a
// raster-op composition mode.
QPen InvertingPen(QColor colour, int width)
{
    QPen pen(colour);
    pen.setWidth(width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

} // namespace

// Picture has the extra strip rows from NewMapPicture, but the widget is fixed to the picture size
// without them; Finished starts as the same image.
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
    // An unchanged hint returns early, so the tooltip is not set again.
    if (cp1250Text == hint_)
        return;
    hint_ = cp1250Text;
    QString shown = Cp1250ToQString(cp1250Text);
    // CR LF is replaced before lone CR so that each line end becomes one LF; for example
    // "A\r\n\r\nB" becomes "A\n\nB".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    setToolTip(shown);
}

void TMapPicture::DrawInverted(const std::vector<PixelPoint>& polyline, QColor colour, int width)
{
    // Fewer than two vertices draw nothing, not even a dot.
    if (polyline.size() < 2)
        return;
    // The pen's pixels are gathered first and each is combined once, so that
    // joints and overlapping steps are not undone by the next stamp.  Done by hand: the painter
    // hands long fills to its thread pool, whose wake-ups cost more than the
    // few hundred pixels of a band.
    if (Picture.format() != QImage::Format_RGB32)
        Picture = Picture.convertToFormat(QImage::Format_RGB32);
    const int w = std::max(width, 1);
    // Each pixel is stamped as a w × w square starting at low; w=3 covers −1..1 and w=4 covers
    // −2..1, so even widths lean up and to the left.
    const int low = -(w / 2);
    const int columns = Picture.width(), rows = Picture.height();
    // One mark per pixel of the whole image, strip included; resize keeps the existing marks,
    // which are all zero between calls.
    taken_.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    std::vector<int> pixels;
    // Skips pen pixels outside the image and queues each pixel index only the first time it is
    // met, so shared vertices and overlapping squares count once.
    const auto stamp = [&](int x, int y) {
        for (int dy = low; dy < low + w; ++dy)
            for (int dx = low; dx < low + w; ++dx) {
                if (x + dx < 0 || x + dx >= columns || y + dy < 0 || y + dy >= rows)
                    continue;
                const int i = (y + dy) * columns + x + dx;
                std::uint8_t& taken = taken_[static_cast<std::size_t>(i)];
                if (!taken) {
                    taken = 1;
                    pixels.push_back(i);
                }
            }
    };
    for (std::size_t k = 1; k < polyline.size(); ++k) {
        // Bresenham from one vertex to the next, both ends included.
        int x = polyline[k - 1].x, y = polyline[k - 1].y;
        const int x1 = polyline[k].x, y1 = polyline[k].y;
        // ay is kept negative; for (0,0)→(3,1) the error starts at 2 and the steps visit (0,0),
        // (1,0), (2,1), (3,1).
        const int ax = std::abs(x1 - x), ay = -std::abs(y1 - y);
        const int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
        int error = ax + ay;
        for (;;) {
            stamp(x, y);
            if (x == x1 && y == y1)
                break;
            const int twice = 2 * error;
            if (twice >= ay) {
                error += ay;
                x += sx;
            }
            if (twice <= ax) {
                error += ax;
                y += sy;
            }
        }
    }
    // RasterOp NotSourceXorDestination: not (source xor destination), channel by channel.
    const QRgb source = colour.rgb() & 0xFFFFFFu;
    auto* bits = reinterpret_cast<QRgb*>(Picture.bits());  // detached once, not per pixel
    // The row stride in pixels comes from bytesPerLine, since rows may be padded beyond the width.
    const int stride = static_cast<int>(Picture.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)));
    for (const int i : pixels) {
        QRgb& pixel = bits[(i / columns) * stride + i % columns];
        // Applying the same colour twice gives ~(s ^ ~(s ^ p)) = p, which restores the pixel;
        // white leaves pixels unchanged and black inverts them; alpha is forced opaque.
        pixel = 0xFF000000u | (~(source ^ pixel) & 0xFFFFFFu);
        // Clearing each mark here keeps taken_ all zero for the next call without refilling the
        // whole array.
        taken_[static_cast<std::size_t>(i)] = 0;
    }
    update();
}

void TMapPicture::DrawInvertedEllipse(PixelPoint centre, int radius, QColor colour, int width)
{
    QPainter painter(&Picture);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setPen(InvertingPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPoint(centre.x, centre.y), radius, radius);
    // The painter is ended before update, so Picture holds the finished ellipse when the repaint
    // happens.
    painter.end();
    update();
}

void TMapPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Only the upper rows are shown; the strip below kPictureHeight never reaches the screen.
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
    // The second press carries the extra kDoubleClick bit, so handlers can tell it apart from a
    // plain press.
    if (OnMouseDown)
        OnMouseDown(event->button(), ShiftOf(event->buttons(), event->modifiers()) | kDoubleClick, At(event).x(),
                    At(event).y());
}

ShiftState ShiftOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // Each held key and button sets its own bit, e.g. Ctrl with the left button gives kCtrlKey |
    // kLeftButton; other buttons add nothing.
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
