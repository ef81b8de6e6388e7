#pragma once

#include "widgets/alignment.h"
#include "widgets/graphic_controls_logic.h"
#include "widgets/tcolor.h"

#include <QWidget>

#include <functional>

namespace zx {

// A sunken box that only shows a computed value.
class TrsGraphicEdit : public QWidget {
    Q_OBJECT
public:
    explicit TrsGraphicEdit(QWidget* parent = nullptr);

    QString Text() const { return text_; }
    void SetText(const QString& value);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    TColor Color() const { return color_; }
    void SetColor(TColor value);

    // One line of the font within the sunken border; 121 pixels wide unless the text needs more.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    TAlignment alignment_ = taLeftJustify;
    TColor color_ = clWindow;
};

// Check box with its own box styles and colours; boxes with the same
// positive GroupID on one parent exclude each other.
class TrsGraphicCheckBox : public QWidget {
    Q_OBJECT
public:
    explicit TrsGraphicCheckBox(QWidget* parent = nullptr);

    bool Checked() const { return checked_; }
    void SetChecked(bool value);
    short GroupID() const { return groupId_; }
    void SetGroupID(short value);
    bool GroupCanUnChk() const { return groupCanUnChk_; }
    void SetGroupCanUnChk(bool value);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    TCheckStyle CheckStyle() const { return checkStyle_; }
    void SetCheckStyle(TCheckStyle value);
    TColor ColorFace() const { return colorFace_; }
    void SetColorFace(TColor value);
    TColor ColorCheck() const { return colorCheck_; }
    void SetColorCheck(TColor value);
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    bool AutoSizeText() const { return autoSizeText_; }
    void SetAutoSizeText(bool value);
    bool AutoSizeBox() const { return autoSizeBox_; }
    void SetAutoSizeBox(bool value);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& value);

    std::function<void()> OnChange;
    std::function<void()> OnClick;

    // A click by the user or the program: checks, or unchecks when allowed.
    void Click();

    // The auto-sized box and caption; a layout gives no less.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    CheckBoxLayout Layout() const;
    void ApplyAutoSize();

    bool checked_ = false;
    short groupId_ = 0;
    bool groupCanUnChk_ = true;
    TAlignment alignment_ = taRightJustify;
    TCheckStyle checkStyle_ = csSquareX;
    TColor colorFace_ = clWhite;
    TColor colorCheck_ = clBlack;
    TColor color_ = clWindow;
    bool autoSizeText_ = true;
    bool autoSizeBox_ = false;
    QString caption_;
    bool pressed_ = false;
};

} // namespace zx
