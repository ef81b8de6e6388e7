/*
 * The label highlights itself while the pointer is over it by putting HiFont and HiFontColor in
 * place. The font and palette it had before are kept and brought back when the pointer leaves. A
 * left press followed by a left release inside the label opens URL and then calls OnClick.
 */
#include "widgets/url_label.h"

#include "platform/url_opener.h"
#include "widgets/gdi_line.h"

#include <QMouseEvent>

namespace zx {

TURLLabel::TURLLabel(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    HiFont = font();
    // HiFont is copied here, so later changes to the label's font do not reach it.
    HiFont.setUnderline(true);
}

void TURLLabel::enterEvent(QEnterEvent*)
{
    // Without this guard, a repeated enter would save the highlighted font and palette as the ones
    // to restore.
    if (highlighted_)
        return;
    spareFont_ = font();
    sparePalette_ = palette();
    QPalette hot = palette();
    hot.setColor(QPalette::WindowText, ToQColor(HiFontColor));
    setFont(HiFont);
    setPalette(hot);
    highlighted_ = true;
    repaint();
}

void TURLLabel::leaveEvent(QEvent*)
{
    if (!highlighted_)
        return;
    setFont(spareFont_);
    setPalette(sparePalette_);
    highlighted_ = false;
    repaint();
}

void TURLLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void TURLLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the label cancels the click, and each release clears pressed_.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (!click)
        return;
    // URL is passed on as UTF-8 through toStdString.
    if (!URL.isEmpty())
        platform::OpenUrl(URL.toStdString());
    if (OnClick)
        OnClick();
}

} // namespace zx
