/*
 * Draws a panel with an optional double sunken frame, an outer bevel, a flat border band and an
 * inner bevel, then fills it and writes a vertically centred single-line caption. Each bevel
 * change reaches BevelChanged through the bevel's OnChange; BevelChanged sets the content margins
 * to the frame's depth and repaints. The mouse enter, leave and left-button release events feed
 * the optional callbacks.
 */
#include "widgets/kng_panel.h"

#include <QMouseEvent>
#include <QPainter>

namespace zx {

// Counts the border width once per present bevel, whereas BevelChanged adds it once and adds 2 for
// a single border. With border 2, bevel width 1 and both bevels on, this gives 6 while the margins
// are 4.
int TKNGBevel::BevelSideSize() const
{
    int size = 0;
    if (bevelOuter_ != kbvNone)
        size += borderWidth_ + bevelWidth_;
    if (bevelInner_ != kbvNone)
        size += borderWidth_ + bevelWidth_;
    return size;
}

void TKNGBevel::Assign(const TKNGBevel& other)
{
    auto notify = std::move(OnChange);
    bevelInner_ = other.bevelInner_;
    bevelOuter_ = other.bevelOuter_;
    bevelWidth_ = other.bevelWidth_;
    bevelBorders_ = other.bevelBorders_;
    borderStyle_ = other.borderStyle_;
    borderWidth_ = other.borderWidth_;
    highLightColor_ = other.highLightColor_;
    shadowColor_ = other.shadowColor_;
    OnChange = std::move(notify);
    // The fields are written directly, not through Set, so Changed fires only this once.
    Changed();
}

TKNGPanel::TKNGPanel(QWidget* parent) : QWidget(parent)
{
    resize(185, 41);
    bevel_.OnChange = [this] { BevelChanged(); };
    // The callback only reacts to later changes, so the margins for the default bevel are set
    // here.
    BevelChanged();
}

// The 2 for a single border matches the two one-pixel frames that paintEvent draws for it.
void TKNGPanel::BevelChanged()
{
    // Child controls keep out of the bevels and the border.
    int m = bevel_.BorderWidth() + (bevel_.BorderStyle() == kbsSingle ? 2 : 0);
    if (bevel_.BevelOuter() != kbvNone)
        m += bevel_.BevelWidth();
    if (bevel_.BevelInner() != kbvNone)
        m += bevel_.BevelWidth();
    setContentsMargins(m, m, m, m);
    update();
}

void TKNGPanel::SetCaption(const QString& value)
{
    caption_ = value;
    update();
}

void TKNGPanel::SetAlignment(TAlignment value)
{
    alignment_ = value;
    update();
}

void TKNGPanel::SetColor(TColor value)
{
    color_ = value;
    update();
}

void TKNGPanel::SetFontColor(TColor value)
{
    fontColor_ = value;
    update();
}

void TKNGPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect r = rect();
    // A single border is the sunken client edge of a new-style window.
    if (bevel_.BorderStyle() == kbsSingle) {
        r = Frame3D(painter, r, ToQColor(clBtnShadow), ToQColor(clBtnHighlight), 1);
        r = Frame3D(painter, r, ToQColor(cl3DDkShadow), ToQColor(cl3DLight), 1);
    }
    const int sides = bevel_.BevelBorders();
    auto bevel = [&](TKNGBevelStyle kind) {
        if (kind == kbvNone)
            return;
        const TColor light = bevel_.HighLightColor(), dark = bevel_.ShadowColor();
        // Raised passes the highlight colour first and the shadow second; lowered swaps them.
        r = FrameSides(painter, r, sides, ToQColor(kind == kbvRaised ? light : dark), ToQColor(kind == kbvRaised ? dark : light),
                       bevel_.BevelWidth());
    };
    bevel(bevel_.BevelOuter());
    // The border band is drawn in the panel colour, between the outer and inner bevels.
    r = FrameSides(painter, r, sides, ToQColor(color_), ToQColor(color_), bevel_.BorderWidth());
    bevel(bevel_.BevelInner());
    r.adjust(1, 1, -1, -1);
    painter.fillRect(r, ToQColor(color_));
    if (caption_.isEmpty())
        return;
    const QFontMetrics metrics(font());
    const int band = metrics.height();
    // The text band is centred by its top: with r 31 pixels high and a 15-pixel line, the text
    // starts 8 pixels down.
    const QRect textRect(r.left(), r.top() + (r.height() - band) / 2, r.width(), band);
    const int horizontal = alignment_ == taCenter ? Qt::AlignHCenter : alignment_ == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    painter.setPen(ToQColor(fontColor_));
    painter.drawText(textRect, horizontal | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextSingleLine, caption_);
}

void TKNGPanel::enterEvent(QEnterEvent*)
{
    // mouseInside_ keeps enter and leave paired. A disabled panel changes no state and calls
    // nothing.
    if (!isEnabled() || mouseInside_)
        return;
    mouseInside_ = true;
    if (OnMouseEnter)
        OnMouseEnter();
}

void TKNGPanel::leaveEvent(QEvent*)
{
    if (!isEnabled() || !mouseInside_)
        return;
    mouseInside_ = false;
    if (OnMouseLeave)
        OnMouseLeave();
}

void TKNGPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click counts only when the left button is released inside the panel.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
        OnClick();
}

} // namespace zx
