/*
 * Implements the two painted widgets. Each setter stores its value and calls update(), and
 * paintEvent redraws everything from the fields. The label setters that can change the text's size
 * also call ApplyAutoSize first. TProLabel takes its shadow offsets and rotated placement from
 * pro_label_logic and paints stacked copies of the caption. TProBorder passes one rectangle
 * through the outer bevel, the border and the inner bevel in that order, and each FrameSides
 * result becomes the rectangle for the next frame.
 */
#include "widgets/pro_controls.h"

#include "widgets/gdi_line.h"
#include "widgets/store_changed.h"

#include <QPainter>

#include <algorithm>

namespace zx {

TProLabel::TProLabel(QWidget* parent) : HoverWidget(parent) { resize(65, 17); }

void TProLabel::SetCaption(const QString& value)
{
    caption_ = value;
    ApplyAutoSize();
    update();
}

// Any nonzero angle turns auto-size off, and setting the angle back to 0 does not turn it on
// again. The angle is kept in 0..359.
void TProLabel::SetAngle(int value)
{
    angle_ = NormalizeAngle(value);
    if (angle_ > 0)
        autoSize_ = false;
    update();
}

void TProLabel::SetOffsetX(int value)
{
    // When StoreChanged reports no change, nothing else happens. Only a positive offset disables
    // auto-size; a negative one leaves it on.
    if (!StoreChanged(offsetX_, value))
        return;
    if (value > 0)
        autoSize_ = false;
    update();
}

void TProLabel::SetOffsetY(int value)
{
    if (!StoreChanged(offsetY_, value))
        return;
    if (value > 0)
        autoSize_ = false;
    update();
}

void TProLabel::SetShadowStyle(TShadowStyle value)
{
    shadowStyle_ = value;
    // A preset overwrites every shadow field, while ssCustom leaves them as they are. The coloured
    // presets also switch the caption to clBtnFace.
    if (ApplyShadowPreset(value, shadow_))
        fontColor_ = clBtnFace;
    update();
}

template <typename T> void TProLabel::SetShadowValue(T& field, T value)
{
    if (!StoreChanged(field, value))
        return;
    // Any manual change marks the style as ssCustom, so the stored style never names a preset that
    // no longer matches the fields.
    shadowStyle_ = ssCustom;
    update();
}

void TProLabel::SetHighlightDirection(TDirection value) { SetShadowValue(shadow_.highlightDirection, value); }
void TProLabel::SetHighlightDepth(int value) { SetShadowValue(shadow_.highlightDepth, value); }
void TProLabel::SetHighlightColor(TColor value) { SetShadowValue(shadow_.highlightColor, value); }
void TProLabel::SetShadowDirection(TDirection value) { SetShadowValue(shadow_.shadowDirection, value); }
// Depth and size are clamped to 0..1280; the size is the number of shadow copies painted.
void TProLabel::SetShadowDepth(int value) { SetShadowValue(shadow_.shadowDepth, std::clamp(value, 0, 1280)); }
void TProLabel::SetShadowSize(int value) { SetShadowValue(shadow_.shadowSize, std::clamp(value, 0, 1280)); }
void TProLabel::SetShadowColor(TColor value) { SetShadowValue(shadow_.shadowColor, value); }

// This has no change check, so each of these setters measures again and repaints even when the
// value is unchanged.
#define ZX_STORE(member, value) \
    do {                        \
        member = value;         \
        ApplyAutoSize();        \
        update();               \
    } while (false)

void TProLabel::SetVerticalAlignment(TVerticalAlignment value) { ZX_STORE(verticalAlignment_, value); }
void TProLabel::SetAlignment(TAlignment value) { ZX_STORE(alignment_, value); }
void TProLabel::SetAutoSize(bool value) { ZX_STORE(autoSize_, value); }
void TProLabel::SetWordWrap(bool value) { ZX_STORE(wordWrap_, value); }
void TProLabel::SetTransparent(bool value) { ZX_STORE(transparent_, value); }
void TProLabel::SetShowAccelChar(bool value) { ZX_STORE(showAccelChar_, value); }
void TProLabel::SetColor(TColor value) { ZX_STORE(color_, value); }
void TProLabel::SetFontColor(TColor value) { ZX_STORE(fontColor_, value); }

#undef ZX_STORE

// Measuring and drawing both use these flags, so the auto-sized box fits the painted text.
// Vertical alignment is not included here; paintEvent places the text vertically itself.
int TProLabel::TextFlags() const
{
    int flags = Qt::TextExpandTabs;
    flags |= alignment_ == taCenter ? Qt::AlignHCenter : alignment_ == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    flags |= wordWrap_ ? Qt::TextWordWrap : Qt::TextSingleLine;
    if (showAccelChar_)
        flags |= Qt::TextShowMnemonic;
    return flags;
}

void TProLabel::ApplyAutoSize()
{
    // A rotated label never resizes itself.
    if (!autoSize_ || angle_ != 0)
        return;
    const QFontMetrics metrics(font());
    // Without wrapping, the box is 100000 wide so the text stays on its lines and the width
    // follows the text. With wrapping, the width is kept and only the height follows.
    const QRect bounds = metrics.boundingRect(QRect(0, 0, wordWrap_ ? width() : 100000, 100000), TextFlags(), caption_);
    resize(wordWrap_ ? width() : bounds.width(), bounds.height());
}

void TProLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    if (!transparent_)
        painter.fillRect(rect(), ToQColor(color_));
    const QFontMetrics metrics(font());
    QRect textRect = rect();
    QPoint rotatedStart;
    if (angle_ != 0) {
        const RotatedText layout = LayoutRotatedText(angle_, metrics.horizontalAdvance(caption_), metrics.height(), width(),
                                                     height(), alignment_, verticalAlignment_);
        rotatedStart = QPoint(layout.x, layout.y);
    } else if (verticalAlignment_ != vaTop) {
        const int textHeight = metrics.boundingRect(rect(), TextFlags(), caption_).height();
        const int spare = height() - textHeight;
        textRect = QRect(0, verticalAlignment_ == vaCenter ? spare / 2 : spare, width(), textHeight);
    }
    // Offsets move both the unrotated rectangle and the rotated start point, so they apply at any
    // angle.
    textRect.translate(offsetX_, offsetY_);
    rotatedStart += QPoint(offsetX_, offsetY_);
    // Each call draws one copy shifted by dx, dy. A rotated copy is drawn from the start point
    // after turning by -angle, with its baseline at the ascent, so the text's top edge sits at
    // that point.
    auto write = [&](int dx, int dy, const QColor& color) {
        painter.setPen(color);
        if (angle_ == 0) {
            painter.drawText(textRect.translated(dx, dy), TextFlags(), caption_);
            return;
        }
        painter.save();
        painter.translate(rotatedStart + QPoint(dx, dy));
        painter.rotate(-angle_);
        painter.drawText(QPoint(0, metrics.ascent()), caption_);
        painter.restore();
    };
    // A disabled label is drawn as two fixed copies, a highlight one at (1, 1) and a
    // shadow-coloured one over it. The shadows and the font colour are skipped.
    if (!isEnabled()) {
        write(1, 1, ToQColor(clBtnHighlight));
        write(0, 0, ToQColor(clBtnShadow));
        return;
    }
    // Later copies cover earlier ones: the shadows go first, then the highlight, then the caption
    // itself on top.
    if (shadowStyle_ != ssNone) {
        for (const CopyOffset& copy : ShadowCopyOffsets(shadow_))
            write(copy.dx, copy.dy, ToQColor(shadow_.shadowColor));
        const CopyOffset highlight = HighlightCopyOffset(shadow_);
        write(highlight.dx, highlight.dy, ToQColor(shadow_.highlightColor));
    }
    write(0, 0, ToQColor(fontColor_));
}

TProBorder::TProBorder(QWidget* parent) : HoverWidget(parent) { resize(50, 50); }

// 3D mode always draws two one-pixel rings, so the width is fixed at 2, and SetBevelWidth is
// ignored while this mode is on.
void TProBorder::SetBevelCtl3D(bool value)
{
    bevelCtl3D_ = value;
    bevelWidth_ = value ? 2 : 1;
    update();
}

void TProBorder::SetBevelInner(TPanelBevel value)
{
    if (StoreChanged(bevelInner_, value))
        update();
}

void TProBorder::SetBevelOuter(TPanelBevel value)
{
    if (StoreChanged(bevelOuter_, value))
        update();
}

void TProBorder::SetBevelSides(int sides)
{
    if (sides != bevelSides_) {
        // The comparison above uses the unmasked value, so bits outside sideAll can still cause a
        // store and repaint.
        bevelSides_ = sides & sideAll;
        update();
    }
}

void TProBorder::SetBevelWidth(int value)
{
    // Widths below 1 are rejected, and so are any changes while 3D mode is on.
    if (bevelCtl3D_ || value < 1 || value == bevelWidth_)
        return;
    bevelWidth_ = value;
    update();
}

void TProBorder::SetBorderColor(TColor value)
{
    if (StoreChanged(borderColor_, value))
        update();
}

void TProBorder::SetBorderWidth(int value)
{
    if (value >= 0 && StoreChanged(borderWidth_, value))
        update();
}

void TProBorder::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect r = rect();
    // For each bevel, the two colours swap between raised and lowered. In 3D mode, two one-pixel
    // rings are drawn with different colour pairs, each ring inside the last.
    auto bevel = [&](TPanelBevel kind) {
        if (kind == bvNone)
            return;
        const bool raised = kind == bvRaised;
        if (!bevelCtl3D_) {
            r = FrameSides(painter, r, bevelSides_, ToQColor(raised ? clBtnHighlight : clBtnShadow),
                           ToQColor(raised ? clBtnShadow : clBtnHighlight), bevelWidth_);
            return;
        }
        r = FrameSides(painter, r, bevelSides_, ToQColor(raised ? clBtnHighlight : clBtnShadow),
                       ToQColor(raised ? clBtnText : clBtnHighlight), 1);
        r = FrameSides(painter, r, bevelSides_, ToQColor(raised ? cl3DLight : clBtnText),
                       ToQColor(raised ? clBtnShadow : cl3DLight), 1);
    };
    bevel(bevelOuter_);
    r = FrameSides(painter, r, bevelSides_, ToQColor(borderColor_), ToQColor(borderColor_), borderWidth_);
    bevel(bevelInner_);
}

} // namespace zx
