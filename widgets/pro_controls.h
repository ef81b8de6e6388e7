/*
 * Declares TProLabel and TProBorder, painted widgets built on HoverWidget whose properties are
 * getter and setter pairs over private fields. Getters return the stored fields, and setters
 * repaint; the label's setters can also resize it or switch it out of auto-size or out of a shadow
 * preset. By default, the label auto-sizes, shows mnemonics and fills an opaque clBtnFace
 * background. The border draws a raised outer bevel and no inner bevel.
 */
#pragma once

#include "widgets/alignment.h"
#include "widgets/hover_widget.h"
#include "widgets/pro_label_logic.h"
#include "widgets/tcolor.h"

namespace zx {

// Label with shadow and highlight copies, a rotation angle, vertical
// alignment and pixel offsets.
class TProLabel : public HoverWidget {
    Q_OBJECT
public:
    explicit TProLabel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& value);
    int Angle() const { return angle_; }
    void SetAngle(int value);
    int OffsetX() const { return offsetX_; }
    void SetOffsetX(int value);
    int OffsetY() const { return offsetY_; }
    void SetOffsetY(int value);
    TShadowStyle ShadowStyle() const { return shadowStyle_; }
    void SetShadowStyle(TShadowStyle value);
    const ShadowSettings& Shadow() const { return shadow_; }
    void SetHighlightDirection(TDirection value);
    void SetHighlightDepth(int value);
    void SetHighlightColor(TColor value);
    void SetShadowDirection(TDirection value);
    void SetShadowDepth(int value);
    void SetShadowSize(int value);
    void SetShadowColor(TColor value);
    TVerticalAlignment VerticalAlignment() const { return verticalAlignment_; }
    void SetVerticalAlignment(TVerticalAlignment value);
    // The platform's text layout, the same value.
    TVerticalAlignment Layout() const { return verticalAlignment_; }
    // Layout and VerticalAlignment share one field, so setting either changes both.
    void SetLayout(TVerticalAlignment value) { SetVerticalAlignment(value); }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool value);
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Stores a shadow field and switches the style to ssCustom on any change.
    template <typename T> void SetShadowValue(T& field, T value);
    // The flags shared by auto-sizing and painting.
    int TextFlags() const;
    // Resizes to the caption only while auto-size is on and the angle is 0.
    void ApplyAutoSize();

    QString caption_;
    // Kept in 0..359 by SetAngle; a nonzero value selects the rotated drawing path.
    int angle_ = 0;
    // Pixel shifts added to every painted copy of the caption.
    int offsetX_ = 0, offsetY_ = 0;
    // With ssNone, paintEvent draws no shadow or highlight copies, whatever shadow_ holds.
    TShadowStyle shadowStyle_ = ssNone;
    ShadowSettings shadow_;
    TVerticalAlignment verticalAlignment_ = vaTop;
    TAlignment alignment_ = taLeftJustify;
    // autoSize_ is cleared by a nonzero angle or a positive offset and is set again only through
    // SetAutoSize.
    bool autoSize_ = true, wordWrap_ = false, transparent_ = false, showAccelChar_ = true;
    TColor color_ = clBtnFace;
    TColor fontColor_ = clWindowText;
};

// bvNone makes the paint code skip that bevel entirely.
enum TPanelBevel { bvNone, bvLowered, bvRaised };

// A bevel frame of chosen sides, widths and colours; the inside is not painted.
class TProBorder : public HoverWidget {
    Q_OBJECT
public:
    explicit TProBorder(QWidget* parent = nullptr);

    bool BevelCtl3D() const { return bevelCtl3D_; }
    void SetBevelCtl3D(bool value);
    TPanelBevel BevelInner() const { return bevelInner_; }
    void SetBevelInner(TPanelBevel value);
    TPanelBevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TPanelBevel value);
    int BevelSides() const { return bevelSides_; }
    void SetBevelSides(int sides);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int value);
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor value);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // When true, bevelWidth_ is held at 2 and SetBevelWidth has no effect.
    bool bevelCtl3D_ = false;
    TPanelBevel bevelInner_ = bvNone;
    TPanelBevel bevelOuter_ = bvRaised;
    // A side bit mask; SetBevelSides masks new values with sideAll.
    int bevelSides_ = 15;
    int bevelWidth_ = 1;
    TColor borderColor_ = clBtnFace;
    // SetBorderWidth rejects negative values.
    int borderWidth_ = 0;
};

} // namespace zx
