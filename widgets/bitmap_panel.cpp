/*
 * Shows a picture on the panel's colour in one of several display modes, with callbacks for
 * presses, moves and mode changes. For some modes paintEvent also resizes the panel to fit the
 * picture, so those size changes happen while painting. Modes other than tiling get their
 * placement from BitmapPlacement.
 */
#include "widgets/bitmap_panel.h"

#include "widgets/gdi_line.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace zx {

TBitmapPanel::TBitmapPanel(QWidget* parent) : QWidget(parent)
{
    resize(185, 41);
    // paintEvent fills the whole rectangle before drawing, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBitmapPanel::SetBitmap(const QImage& value)
{
    bitmap_ = value;
    // repaint paints the panel at once instead of waiting for the next update.
    repaint();
}

void TBitmapPanel::SetDisplay(TDisplay value)
{
    if (value == display_)
        return;
    display_ = value;
    repaint();
    // The callback fires only on a real change, after the panel has been painted in the new mode.
    if (OnDisplayChange)
        OnDisplayChange();
}

void TBitmapPanel::SetAligned(bool value)
{
    aligned_ = value;
    update();
}

void TBitmapPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(Color));
    if (bitmap_.isNull())
        return;
    // An aligned panel cannot take the picture's size: it centres it for good.
    if (display_ == diAutosize && aligned_)
        display_ = diCenter;
    // Simple mode only grows the panel, each side on its own: a 100×50 panel showing an 80×70
    // picture becomes 100×70.
    if (display_ == diSimple && (width() < bitmap_.width() || height() < bitmap_.height()))
        resize(std::max(width(), bitmap_.width()), std::max(height(), bitmap_.height()));
    if (display_ == diAutosize && size() != bitmap_.size())
        resize(bitmap_.size());
    if (display_ == diTile) {
        // Tiles start at the top left, and the widget's edge clips the last row and column.
        for (int y = 0; y < height(); y += bitmap_.height())
            for (int x = 0; x < width(); x += bitmap_.width())
                painter.drawImage(x, y, bitmap_);
        return;
    }
    const IntRect r = BitmapPlacement(display_, width(), height(), bitmap_.width(), bitmap_.height());
    painter.drawImage(QRect(r.left, r.top, r.Width(), r.Height()), bitmap_);
}

void TBitmapPanel::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown)
        OnMouseDown(event->button(), event->position().toPoint());
    // Every press calls both callbacks, OnMouseDown first with the button and its position.
    if (OnSelectClick)
        OnSelectClick();
}

void TBitmapPanel::moveEvent(QMoveEvent* event)
{
    if (OnPanelMove)
        OnPanelMove();
    QWidget::moveEvent(event);
}

} // namespace zx
