#pragma once

#include "widgets/gradient_button_logic.h"
#include "widgets/hover_widget.h"
#include "widgets/mnemonic_caption.h"
#include "widgets/tcolor.h"

#include <QImage>

#include <functional>

namespace zx {

// Push button painted with a colour gradient, a 3D frame that inverts while it
// is held down and a plain, raised or inset caption.  With BeginColor equal to
// EndColor it serves as a colour swatch.
class TGradBtn : public HoverWidget {
    Q_OBJECT
public:
    explicit TGradBtn(QWidget* parent = nullptr);

    TColor BeginColor() const { return beginColor_; }
    void SetBeginColor(TColor value);
    TColor EndColor() const { return endColor_; }
    void SetEndColor(TColor value);
    TColor BtnHiliteClr() const { return btnHiliteClr_; }
    void SetBtnHiliteClr(TColor value);
    TColor BtnShadowClr() const { return btnShadowClr_; }
    void SetBtnShadowClr(TColor value);
    int BtnFrameSize() const { return btnFrameSize_; }
    void SetBtnFrameSize(int value);
    TColor TxtHiliteClr() const { return txtHiliteClr_; }
    void SetTxtHiliteClr(TColor value);
    TColor TxtShadowClr() const { return txtShadowClr_; }
    void SetTxtShadowClr(TColor value);
    TGradientStyle GradientStyle() const { return gradientStyle_; }
    void SetGradientStyle(TGradientStyle value);
    TTextStyle TextStyle() const { return textStyle_; }
    void SetTextStyle(TTextStyle value);
    TShadeType TextShadeType() const { return textShadeType_; }
    void SetTextShadeType(TShadeType value);
    TPreset Presets() const { return presets_; }
    // Colour schemes for the form designer; at run time nothing changes.
    void SetPresets(TPreset value);
    QString Caption() const { return caption_.Text(); }
    void SetCaption(const QString& value);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor value);
    bool SwapColors = true;
    bool ShowFocus = true;
    bool Designing = false;

    bool IsDown() const { return down_; }

    std::function<void()> OnClick;

    // Paints the button into an image of its size (what paintEvent copies).
    QImage Render() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Swap();

    TColor beginColor_ = 0x800000, endColor_ = 0xFFFF00;
    TColor btnHiliteClr_ = clBtnHighlight, btnShadowClr_ = clBtnShadow;
    int btnFrameSize_ = 1;
    TColor txtHiliteClr_ = clBtnHighlight, txtShadowClr_ = clBtnShadow;
    TGradientStyle gradientStyle_ = gsVertCenter;
    TTextStyle textStyle_ = tsRaised;
    TShadeType textShadeType_ = stLight;
    TPreset presets_ = None;
    MnemonicCaption caption_;
    TColor fontColor_ = clBlack;
    bool down_ = false;
    bool clicking_ = false;
};

} // namespace zx
