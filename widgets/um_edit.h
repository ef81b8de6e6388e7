#pragma once

#include "widgets/alignment.h"
#include "widgets/tcolor.h"

#include <QLineEdit>

#include <functional>

namespace zx {

// Edit box that draws its own face: its text aligned left, right or centred
// while it has no focus (left while it is edited), and a colour of its own
// while disabled.
class TumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TumEdit(QWidget* parent = nullptr);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    TColor ColorDisabled() const { return colorDisabled_; }
    void SetColorDisabled(TColor value);
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    bool FocusedState() const { return focusedState_; }

    std::function<void()> OnChange;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TAlignment alignment_ = taLeftJustify;
    TColor colorDisabled_ = clWindow;
    TColor color_ = clWindow;
    bool focusedState_ = false;
};

// TumEdit that lets through only the typed characters listed in ValidChars
// (backspace always); with ValidateChars off every character passes.  Where
// "." is valid, a typed comma is the decimal point.  The standard editing keys
// work; a pasted text goes through the same filter as typed characters.
class TumValidEdit : public TumEdit {
    Q_OBJECT
public:
    explicit TumValidEdit(QWidget* parent = nullptr);

    QString ValidChars;
    bool ValidateChars = true;

    void PasteClipboard();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

} // namespace zx
