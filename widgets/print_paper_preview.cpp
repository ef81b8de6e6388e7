/*
 * A sheet widget that draws itself into an off-screen QImage the size of the widget, then copies
 * that image to the screen in one step. It paints the border, drop shadow and paper first, then
 * the owner's OnPaint, clipped to the paper rectangle. A paper width or height becomes the
 * widget's size by adding the border twice and the shadow once. TPaperPreviewOptions holds the
 * look as plain values and calls OnChange once for each property that actually changes.
 */
#include "widgets/print_paper_preview.h"

#include "widgets/gdi_line.h"
#include "widgets/store_changed.h"

#include <QPainter>
#include <QResizeEvent>

namespace zx {

TPaperPreview::TPaperPreview(QWidget* parent) : QWidget(parent)
{
    // The buffer covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // With the default border of 1 and shadow of 3, the widget starts at 110 x 153 pixels.
    SetPaperWidth(105);
    SetPaperHeight(148);
}

void TPaperPreview::SetBorderColor(TColor value)
{
    if (StoreChanged(borderColor_, value))
        update();
}

void TPaperPreview::SetBorderSize(int value)
{
    if (StoreChanged(borderSize_, value))
        update();
}

void TPaperPreview::SetColor(TColor value)
{
    if (StoreChanged(color_, value))
        update();
}

void TPaperPreview::SetPaperColor(TColor value)
{
    if (StoreChanged(paperColor_, value))
        update();
}

void TPaperPreview::SetShadowColor(TColor value)
{
    if (StoreChanged(shadowColor_, value))
        update();
}

void TPaperPreview::SetShadowSize(int value)
{
    if (StoreChanged(shadowSize_, value))
        update();
}

void TPaperPreview::SetPaperWidth(int value) { SetSheetGeometry(QRect(pos(), QSize(PaperToControlWidth(value), height()))); }

void TPaperPreview::SetPaperHeight(int value)
{
    // This applies the same sum as PaperToControlWidth to the height; the position and width are
    // kept.
    SetSheetGeometry(QRect(pos(), QSize(width(), value + 2 * borderSize_ + shadowSize_)));
}

QRect TPaperPreview::GetPaperRect() const
{
    // For a 110 x 153 sheet with a border of 1 and a shadow of 3, this gives edges 1, 1, 106 and
    // 149, which is paper of 105 x 148.
    return GdiRect(borderSize_, borderSize_, width() - shadowSize_ - borderSize_, height() - shadowSize_ - borderSize_);
}

bool TPaperPreview::SetSheetGeometry(const QRect& geometry)
{
    setGeometry(geometry);
    return ResizeBuffer();
}

bool TPaperPreview::ResizeBuffer()
{
    // The image is rebuilt only when the size changed or an earlier allocation failed; a zero
    // width or height leaves it null and the sheet not usable.
    if (buffer_.size() != size() || buffer_.isNull()) {
        buffer_ = QImage();
        if (width() > 0 && height() > 0)
            buffer_ = QImage(size(), QImage::Format_RGB32);
    }
    usable_ = !buffer_.isNull();
    return usable_;
}

void TPaperPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizeBuffer();
}

void TPaperPreview::PaintSheet(QPainter& painter)
{
    const int w = width(), h = height(), s = shadowSize_;
    const QRect paper = GetPaperRect();
    // The border colour fills everything but the shadow, and the paper painted over it leaves a
    // frame borderSize_ wide.
    if (borderSize_ > 0)
        GdiFillRect(painter, GdiRect(0, 0, w - s, h - s), ToQColor(borderColor_));
    if (s > 0) {
        GdiFillRect(painter, GdiRect(w - s, s, w, h), ToQColor(shadowColor_));
        GdiFillRect(painter, GdiRect(s, h - s, w, h), ToQColor(shadowColor_));
        // The shadow strips start s pixels in from the top and the left, and the two corner
        // squares they leave take the background colour, so the shadow looks offset.
        GdiFillRect(painter, GdiRect(w - s, 0, w, s), ToQColor(color_));
        GdiFillRect(painter, GdiRect(0, h - s, s, h), ToQColor(color_));
    }
    GdiFillRect(painter, paper, ToQColor(paperColor_));
    if (OnPaint) {
        painter.save();
        painter.setClipRect(paper);
        // restore runs on both paths, so the painter's save and restore stay paired.
        try {
            OnPaint(painter, paper);
        } catch (...) {
            painter.restore();
            throw;
        }
        painter.restore();
    }
}

void TPaperPreview::paintEvent(QPaintEvent*)
{
    QPainter target(this);
    // When no buffer can be allocated, the widget is painted plainly in its background colour.
    if (!usable_ && !ResizeBuffer()) {
        target.fillRect(rect(), ToQColor(color_));
        return;
    }
    {
        QPainter painter(&buffer_);
        try {
            PaintSheet(painter);
        } catch (const std::exception&) {
            // A page that cannot be read shows as far as it was drawn; an
            // exception must not leave the paint event.
        }
    }
    target.drawImage(0, 0, buffer_);
}

void TPaperPreviewOptions::Assign(const TPaperPreviewOptions& source)
{
    // Each writer calls OnChange only for a changed value, so one Assign fires it anywhere from
    // zero to nine times.
    SetBorderColor(source.BorderColor());
    SetBorderWidth(source.BorderWidth());
    SetCursor(source.Cursor());
    SetDragCursor(source.DragCursor());
    SetGrabCursor(source.GrabCursor());
    SetPaperColor(source.PaperColor());
    SetPopupMenu(source.PopupMenu());
    SetShadowColor(source.ShadowColor());
    SetShadowWidth(source.ShadowWidth());
}

} // namespace zx
