/*
 * Two hand-painted widgets: a box that only shows text, and a check box with its own box styles,
 * colours and grouping. The edit draws its text, clipped, inside a double sunken frame and takes
 * its size hint from the text. Each check box setter reruns ApplyAutoSize, which takes the widget
 * size and the box and caption rectangles from LayoutCheckBox and resizes when the size differs.
 * paintEvent draws from that same layout, so size and drawing agree.
 */
#include "widgets/rs_graphic_controls.h"

#include "widgets/accel_text.h"
#include "widgets/gdi_line.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace zx {

TrsGraphicEdit::TrsGraphicEdit(QWidget* parent) : QWidget(parent) { resize(121, 21); }

void TrsGraphicEdit::SetText(const QString& value)
{
    text_ = value;
    // The size hint follows the text width, so the layout is told to ask again.
    updateGeometry();
    update();
}

QSize TrsGraphicEdit::minimumSizeHint() const { return {0, fontMetrics().height() + 6}; }

QSize TrsGraphicEdit::sizeHint() const
{
    return {std::max(121, fontMetrics().horizontalAdvance(text_) + 8), std::max(21, minimumSizeHint().height())};
}

void TrsGraphicEdit::SetAlignment(TAlignment value)
{
    alignment_ = value;
    update();
}

void TrsGraphicEdit::SetColor(TColor value)
{
    color_ = value;
    update();
}

void TrsGraphicEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(color_));
    QRect inner = Frame3D(painter, rect(), ToQColor(clBtnShadow), ToQColor(clBtnHighlight), 1);
    inner = Frame3D(painter, inner, ToQColor(cl3DDkShadow), ToQColor(cl3DLight), 1);
    const QFontMetrics metrics(font());
    // The x position is taken over the whole width, not the inner frame; the clip below keeps text
    // too long for the frame inside it.
    const int x = GraphicEditTextX(alignment_, width(), metrics.horizontalAdvance(text_));
    painter.setClipRect(inner);
    painter.setPen(palette().color(QPalette::WindowText));
    // The baseline is 3 pixels below the top plus the ascent, half of the 6 pixels the size hints
    // add to one line.
    painter.drawText(QPoint(x, 3 + metrics.ascent()), text_);
}

TrsGraphicCheckBox::TrsGraphicCheckBox(QWidget* parent) : QWidget(parent)
{
    // Height is fixed to the layout's; 97 by 15 is the current size that Layout hands to
    // LayoutCheckBox, and ApplyAutoSize may replace it at once.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    resize(97, 15);
    ApplyAutoSize();
}

QSize TrsGraphicCheckBox::sizeHint() const
{
    const CheckBoxLayout layout = Layout();
    return {layout.width, layout.height};
}

// Without auto-sized text an empty QSize gives no minimum, so a layout may make the box smaller
// than its hint.
QSize TrsGraphicCheckBox::minimumSizeHint() const { return autoSizeText_ ? sizeHint() : QSize(); }

// Each setter stores even an unchanged value, then reruns the layout and repaints; none of them
// runs OnChange or OnClick.
#define ZX_STORE_AND_REPAINT(member, value) \
    do {                                    \
        member = value;                     \
        ApplyAutoSize();                    \
        update();                           \
    } while (false)

void TrsGraphicCheckBox::SetGroupID(short value) { ZX_STORE_AND_REPAINT(groupId_, value); }
void TrsGraphicCheckBox::SetGroupCanUnChk(bool value) { ZX_STORE_AND_REPAINT(groupCanUnChk_, value); }
void TrsGraphicCheckBox::SetAlignment(TAlignment value) { ZX_STORE_AND_REPAINT(alignment_, value == taLeftJustify ? taLeftJustify : taRightJustify); }
void TrsGraphicCheckBox::SetCheckStyle(TCheckStyle value) { ZX_STORE_AND_REPAINT(checkStyle_, value); }
void TrsGraphicCheckBox::SetColorFace(TColor value) { ZX_STORE_AND_REPAINT(colorFace_, value); }
void TrsGraphicCheckBox::SetColorCheck(TColor value) { ZX_STORE_AND_REPAINT(colorCheck_, value); }
void TrsGraphicCheckBox::SetColor(TColor value) { ZX_STORE_AND_REPAINT(color_, value); }
void TrsGraphicCheckBox::SetAutoSizeText(bool value) { ZX_STORE_AND_REPAINT(autoSizeText_, value); }
void TrsGraphicCheckBox::SetAutoSizeBox(bool value) { ZX_STORE_AND_REPAINT(autoSizeBox_, value); }
void TrsGraphicCheckBox::SetCaption(const QString& value) { ZX_STORE_AND_REPAINT(caption_, value); }

#undef ZX_STORE_AND_REPAINT

void TrsGraphicCheckBox::SetChecked(bool value)
{
    // An unchanged state returns here, so OnChange runs only on a real change.
    if (value == checked_)
        return;
    // Group 0 or a negative id never excludes, and only direct children of the same parent are
    // searched; each checked partner runs its own SetChecked(false), so its OnChange comes before
    // this box's.
    if (value && groupId_ > 0 && parentWidget()) {
        for (QObject* child : parentWidget()->children()) {
            auto* other = qobject_cast<TrsGraphicCheckBox*>(child);
            if (other && other != this && other->groupId_ == groupId_ && other->checked_)
                other->SetChecked(false);
        }
    }
    checked_ = value;
    update();
    if (OnChange)
        OnChange();
}

void TrsGraphicCheckBox::Click()
{
    // With GroupCanUnChk false a checked box stays checked, yet OnClick still runs below.
    if (!checked_)
        SetChecked(true);
    else if (groupCanUnChk_)
        SetChecked(false);
    if (OnClick)
        OnClick();
}

CheckBoxLayout TrsGraphicCheckBox::Layout() const
{
    const QFontMetrics metrics(font());
    // Accelerator marks are stripped for measuring because paintEvent draws with TextShowMnemonic,
    // which underlines rather than shows them.
    const QString shown = QString::fromStdU16String(StripAccelerators(caption_.toStdU16String()));
    return LayoutCheckBox(width(), height(), caption_.isEmpty(), metrics.horizontalAdvance(shown), metrics.height(),
                          autoSizeText_, autoSizeBox_, checkStyle_, alignment_);
}

void TrsGraphicCheckBox::ApplyAutoSize()
{
    const CheckBoxLayout layout = Layout();
    if (layout.width != width() || layout.height != height())
        resize(layout.width, layout.height);
    updateGeometry();
}

void TrsGraphicCheckBox::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange) {
        ApplyAutoSize();
        update();
    }
}

void TrsGraphicCheckBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void TrsGraphicCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs a left press on this widget and a left release inside it; releasing outside
    // clears pressed_ and so cancels it.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && isEnabled())
        Click();
}

void TrsGraphicCheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(color_));
    const CheckBoxLayout layout = Layout();
    const IntRect& t = layout.text;
    painter.setPen(isEnabled() ? palette().color(QPalette::WindowText) : ToQColor(clGrayText));
    const int flags = Qt::TextSingleLine | Qt::AlignVCenter | Qt::TextShowMnemonic |
                      (alignment_ == taRightJustify ? Qt::AlignLeft : Qt::AlignRight);
    painter.drawText(QRect(t.left, t.top, t.Width(), t.Height()), flags, caption_);

    const IntRect& b = layout.box;
    const QRect box(b.left, b.top, b.Width(), b.Height());
    if (checkStyle_ != csRound) {
        painter.fillRect(box, ToQColor(colorFace_));
        QRect inner = Frame3D(painter, box, ToQColor(clBtnShadow), ToQColor(clBtnHighlight), 1);
        Frame3D(painter, inner, ToQColor(clBlack), ToQColor(clBtnFace), 1);
        if (checked_) {
            const int penWidth = checkStyle_ == csSquareCheck ? 2 : 1;
            painter.setPen(QPen(ToQColor(colorCheck_), penWidth, Qt::SolidLine, Qt::SquareCap));
            for (const MarkLine& line : CheckMarkLines(checkStyle_, {b.left, b.top, b.right, b.bottom}))
                GdiLine(painter, line.x1, line.y1, line.x2, line.y2);
        }
        return;
    }
    // Round box: the ring split at the diagonal, shadow above, light below.
    const QRect circle = box.adjusted(0, 0, -1, -1);
    painter.setPen(ToQColor(colorFace_));
    painter.setBrush(ToQColor(colorFace_));
    painter.drawEllipse(circle);
    painter.setBrush(Qt::NoBrush);
    auto ring = [&](const QRect& r, const QColor& upper, const QColor& lower) {
        painter.setPen(upper);
        // Qt counts angles in sixteenths of a degree anticlockwise from three o'clock: the upper
        // arc runs from 45 degrees over the top to 225, and the lower one round the bottom back to
        // 45.
        painter.drawArc(r, 45 * 16, 180 * 16);
        painter.setPen(lower);
        painter.drawArc(r, 225 * 16, 180 * 16);
    };
    ring(circle, ToQColor(clBtnShadow), ToQColor(clBtnHighlight));
    ring(circle.adjusted(1, 1, -1, -1), ToQColor(clBlack), ToQColor(clBtnFace));
    if (checked_) {
        // Example: a 12-pixel box gives inset 4 and a dot rectangle adjusted by 4, 4, -5, -5, that
        // is 3 pixels wide in the middle.
        const int inset = box.width() / 3;
        painter.setPen(ToQColor(colorCheck_));
        painter.setBrush(ToQColor(colorCheck_));
        painter.drawEllipse(box.adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}

} // namespace zx
