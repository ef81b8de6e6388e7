/*
 * Declares a panel whose frame is described by a separate TKNGBevel of eight values. The bevel's
 * setters clamp a value and store it through Set, which notifies only on a real change. The
 * panel's own setters store a value and repaint, and the callbacks report hover and clicks.
 */
#pragma once

#include "widgets/alignment.h"
#include "widgets/change_notifier.h"
#include "widgets/gdi_line.h"
#include "widgets/store_changed.h"
#include "widgets/tcolor.h"

#include <QWidget>

#include <functional>

namespace zx {

// kbvNone adds nothing to the frame, either in painting or in size.
enum TKNGBevelStyle { kbvNone, kbvLowered, kbvRaised };
enum TKNGBorderStyle { kbsNone, kbsSingle };

// The bevels and border of a panel, with their own colours and sides.  Each
// setter that changes a value notifies the owning panel once.
class TKNGBevel : public ChangeNotifier {
public:
    TKNGBevelStyle BevelInner() const { return bevelInner_; }
    void SetBevelInner(TKNGBevelStyle value) { Set(bevelInner_, value); }
    TKNGBevelStyle BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TKNGBevelStyle value) { Set(bevelOuter_, value); }
    int BevelWidth() const { return bevelWidth_; }
    // A width of zero or less becomes 1.
    void SetBevelWidth(int value) { Set(bevelWidth_, value < 1 ? 1 : value); }
    int BevelBorders() const { return bevelBorders_; }
    // Bits outside sideAll are dropped.
    void SetBevelBorders(int sides) { Set(bevelBorders_, sides & sideAll); }
    TKNGBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TKNGBorderStyle value) { Set(borderStyle_, value); }
    int BorderWidth() const { return borderWidth_; }
    // A negative width becomes 0.
    void SetBorderWidth(int value) { Set(borderWidth_, value < 0 ? 0 : value); }
    TColor HighLightColor() const { return highLightColor_; }
    void SetHighLightColor(TColor value) { Set(highLightColor_, value); }
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor value) { Set(shadowColor_, value); }

    int BevelSideSize() const;
    // Copies the eight values and notifies once.
    void Assign(const TKNGBevel& other);

private:
    // Changed fires only when StoreChanged reports that the field changed.
    template <typename T> void Set(T& field, T value)
    {
        if (StoreChanged(field, value))
            Changed();
    }

    TKNGBevelStyle bevelInner_ = kbvNone;
    // By default there is one raised outer bevel of width 1 on all sides and no border, which
    // gives margins of 1.
    TKNGBevelStyle bevelOuter_ = kbvRaised;
    int bevelWidth_ = 1;
    int bevelBorders_ = sideAll;
    TKNGBorderStyle borderStyle_ = kbsNone;
    int borderWidth_ = 0;
    TColor highLightColor_ = clBtnHighlight;
    TColor shadowColor_ = clBtnShadow;
};

// Panel whose bevels and border are described by one TKNGBevel.
class TKNGPanel : public QWidget {
    Q_OBJECT
public:
    explicit TKNGPanel(QWidget* parent = nullptr);

    // Setters called on this reference repaint the panel through the bevel's OnChange.
    TKNGBevel& Bevel() { return bevel_; }
    // Copies the values but keeps this panel's own callback.
    void SetBevel(const TKNGBevel& value) { bevel_.Assign(value); }
    QString Caption() const { return caption_; }
    void SetCaption(const QString& value);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor value);

    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;
    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void BevelChanged();

    TKNGBevel bevel_;
    QString caption_;
    TAlignment alignment_ = taCenter;
    TColor color_ = clBtnFace;
    TColor fontColor_ = clWindowText;
    bool mouseInside_ = false;
};

} // namespace zx
