#pragma once

#include "widgets/glyph_button_logic.h"
#include "widgets/mnemonic_caption.h"
#include "widgets/tcolor.h"

#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace zx {

// Windowless push button that draws only what it needs: an optional frame,
// an optional glyph with grey and disabled variants, and a caption in one of
// nine positions.  The windows use it as a colour swatch (Transparent off,
// Color the colour shown).
class TTransparentButton : public QWidget {
    Q_OBJECT
public:
    explicit TTransparentButton(QWidget* parent = nullptr);

    bool AutoGray() const { return autoGray_; }
    void SetAutoGray(bool value);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int value);
    QString Caption() const { return caption_.Text(); }
    void SetCaption(const QString& value);
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    bool Down() const { return down_; }
    void SetDown(bool value);
    bool Flat() const { return flat_; }
    void SetFlat(bool value);
    TFrameStyle FrameStyle() const { return frameStyle_; }
    void SetFrameStyle(TFrameStyle value);
    const QImage& Glyph() const { return glyph_; }
    void SetGlyph(const QImage& value);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int value);
    int Spacing() const { return spacing_; }
    void SetSpacing(int value);
    TTextAlign TextAlign() const { return textAlign_; }
    void SetTextAlign(TTextAlign value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    TColor FontColor = clBtnText;
    int Offset = 1;
    bool ShowPressed = true;
    // Forgotten when the menu is deleted.
    QPointer<QMenu> DropDownMenu;

    bool IsPressed() const { return pressed_; }
    bool PointerInside() const { return inside_; }
    // The image shown now, as chosen from the glyph's cells and variants.
    QImage ShownGlyph() const;

    std::function<void()> OnClick;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseExit;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ButtonState State() const;
    void RebuildImages();
    void ReleaseAt(QMouseEvent* event);

    bool autoGray_ = true;
    int borderWidth_ = 1;
    MnemonicCaption caption_;
    TColor color_ = clWindow;
    bool down_ = false;
    bool flat_ = true;
    TFrameStyle frameStyle_ = fsExplorer;
    QImage glyph_;
    int numGlyphs_ = 1;
    int spacing_ = 2;
    TTextAlign textAlign_ = ttaCenter;
    bool transparent_ = true;
    bool wordWrap_ = false;

    bool pressed_ = false;
    bool inside_ = false;
    bool clicking_ = false;
    std::vector<QImage> cells_;
    QImage grey_;
    QImage disabled_;
};

} // namespace zx
