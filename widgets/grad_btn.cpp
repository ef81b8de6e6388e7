/*
 * A Qt push button that paints itself from an off-screen image on every paint. The image holds the
 * gradient shapes planned by GradientShapes, a 3D frame, the caption copies from CaptionCopies and
 * an optional focus rectangle. Setters store a value and schedule a repaint only when it really
 * changes. A press sets down_ and swaps the begin and end colours, and the release swaps them
 * back, so the gradient reverses while the button is held. OnClick fires on a left release inside
 * the button, on Return or Enter, and on the caption's mnemonic.
 */
#include "widgets/grad_btn.h"

#include "widgets/accel_text.h"
#include "widgets/gdi_line.h"
#include "widgets/store_changed.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <utility>

namespace zx {

TGradBtn::TGradBtn(QWidget* parent) : HoverWidget(parent)
{
    resize(75, 25);
    // Strong focus lets both Tab and clicks give the button focus, which Return and the focus
    // rectangle need. The opaque attribute holds because Render fills every pixel.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGradBtn::SetBeginColor(TColor value) { if (StoreChanged(beginColor_, value)) update(); }
void TGradBtn::SetEndColor(TColor value) { if (StoreChanged(endColor_, value)) update(); }
void TGradBtn::SetBtnHiliteClr(TColor value) { if (StoreChanged(btnHiliteClr_, value)) update(); }
void TGradBtn::SetBtnShadowClr(TColor value) { if (StoreChanged(btnShadowClr_, value)) update(); }
void TGradBtn::SetTxtHiliteClr(TColor value) { if (StoreChanged(txtHiliteClr_, value)) update(); }
void TGradBtn::SetTxtShadowClr(TColor value) { if (StoreChanged(txtShadowClr_, value)) update(); }
void TGradBtn::SetGradientStyle(TGradientStyle value) { if (StoreChanged(gradientStyle_, value)) update(); }
void TGradBtn::SetTextStyle(TTextStyle value) { if (StoreChanged(textStyle_, value)) update(); }
void TGradBtn::SetTextShadeType(TShadeType value) { if (StoreChanged(textShadeType_, value)) update(); }
void TGradBtn::SetFontColor(TColor value) { if (StoreChanged(fontColor_, value)) update(); }

void TGradBtn::SetBtnFrameSize(int value)
{
    // Rejects sizes that FrameSizeFits refuses for the current size. A 75x25 button allows at most
    // 25/2 - 5 = 7.
    if (value == btnFrameSize_ || !FrameSizeFits(value, width(), height()))
        return;
    btnFrameSize_ = value;
    update();
}

void TGradBtn::SetPresets(TPreset value)
{
    // Acts only in design mode, and values outside None..SunRise are ignored so the preset table
    // index stays valid. The fields are written directly rather than through the setters, and one
    // update repaints them all.
    if (!Designing || value < None || value > SunRise)
        return;
    const GradPresetValues& p = PresetValues(value);
    beginColor_ = p.beginColor;
    endColor_ = p.endColor;
    QFont presetFont(QString::fromStdString(p.fontName), p.fontSize);
    presetFont.setBold(p.bold);
    setFont(presetFont);
    fontColor_ = p.fontColor;
    gradientStyle_ = p.gradientStyle;
    textShadeType_ = p.textShadeType;
    textStyle_ = p.textStyle;
    txtHiliteClr_ = p.txtHiliteClr;
    txtShadowClr_ = p.txtShadowClr;
    btnHiliteClr_ = p.btnHiliteClr;
    btnShadowClr_ = p.btnShadowClr;
    presets_ = value;
    update();
}

void TGradBtn::SetCaption(const QString& value)
{
    if (caption_.Set(*this, value))
        update();
}

QImage TGradBtn::Render() const
{
    QImage image(size(), QImage::Format_RGB32);
    // Any pixel that no shape covers stays black.
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(font());
    for (const GradientShape& shape : GradientShapes(gradientStyle_, width(), height(), beginColor_, endColor_)) {
        const QRect r = GdiRect(shape.left, shape.top, shape.right, shape.bottom);
        if (!shape.ellipse) {
            GdiFillRect(painter, r, ToQColor(shape.color));
            continue;
        }
        // Ellipses are filled with no pen, so no outline adds to their plotted size.
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(shape.color));
        painter.drawEllipse(r);
    }
    painter.setBrush(Qt::NoBrush);
    // The frame's colours trade places while the button is down, so it looks sunken.
    Frame3D(painter, image.rect(), ToQColor(down_ ? btnShadowClr_ : btnHiliteClr_), ToQColor(down_ ? btnHiliteClr_ : btnShadowClr_),
            btnFrameSize_);
    // The width is measured without accelerator marks, so centring uses the visible text. drawText
    // is still given the raw caption with TextShowMnemonic, which underlines the marked letter.
    const QString shown = QString::fromStdU16String(StripAccelerators(caption_.Text().toStdU16String(), true));
    const QFontMetrics metrics(font());
    // While held, the caption shifts one pixel right and down along with its copies.
    const int p = down_ ? 1 : 0;
    const int x = (width() - metrics.horizontalAdvance(shown)) / 2 + p;
    const int y = (height() - metrics.height()) / 2 + p;
    // The copies are drawn in list order, and the font-coloured copy is always last, so it sits on
    // top of the offset highlight and shadow.
    for (const CaptionCopy& copy : CaptionCopies(textStyle_, textShadeType_)) {
        const TColor ink = copy.ink == CaptionInk::Highlight ? txtHiliteClr_ : copy.ink == CaptionInk::Shadow ? txtShadowClr_ : fontColor_;
        const QRect measured(x + copy.dx, y + copy.dy, metrics.horizontalAdvance(shown), metrics.height());
        painter.setPen(ToQColor(ink));
        painter.drawText(measured, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, caption_.Text());
    }
    if (!Designing && ShowFocus && hasFocus()) {
        QPen dotted(ToQColor(clBlack), 1, Qt::DotLine);
        painter.setPen(dotted);
        // A dotted rectangle two pixels inside the edge, from (2,2) to (width-3, height-3).
        painter.drawRect(QRect(QPoint(2, 2), QPoint(width() - 3, height() - 3)));
    }
    return image;
}

void TGradBtn::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Render());
}

void TGradBtn::Swap()
{
    // With SwapColors off, the gradient stays the same while the button is pressed.
    if (SwapColors)
        std::swap(beginColor_, endColor_);
}

void TGradBtn::mousePressEvent(QMouseEvent* event)
{
    down_ = true;
    // Any mouse button presses the button visually, but only a left press can end in a click.
    clicking_ = event->button() == Qt::LeftButton;
    Swap();
    repaint();
}

void TGradBtn::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs a left press, a left release, and a release point inside the button.
    const bool click = clicking_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    clicking_ = false;
    // Checking down_ keeps the swap balanced, so the colours swap back once per press. repaint
    // paints at once instead of waiting for the event loop.
    if (down_) {
        Swap();
        down_ = false;
        repaint();
    }
    if (click && OnClick)
        OnClick();
}

void TGradBtn::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter click without showing the pressed look. Other keys go to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && OnClick) {
        OnClick();
        return;
    }
    HoverWidget::keyPressEvent(event);
}

void TGradBtn::focusInEvent(QFocusEvent*)
{
    // The focus rectangle depends on focus, so a focus change repaints. The rectangle is never
    // shown in design mode, so the repaint is skipped there.
    if (!Designing)
        update();
}

void TGradBtn::focusOutEvent(QFocusEvent*)
{
    if (!Designing)
        update();
}

bool TGradBtn::event(QEvent* event)
{
    // The caption's mnemonic handling sees each event first. An event it consumes does not reach
    // the base class.
    return caption_.Shortcut(*this, event, OnClick) || HoverWidget::event(event);
}

} // namespace zx
