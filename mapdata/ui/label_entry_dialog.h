#pragma once

// "Zadání uživatelského popisu": the text, font, background, transparency
// and (on the maps) anchoring of the label a window has just placed in the
// next slot of its set.  TForm28 serves the map view (sets 1 and 2, one font
// choice each), TForm39 the user map (set 0), TForm48 the 3D view (set 3,
// never anchored).

#include "mapdata/label_sets.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace zx {

class TTransparentButton;

class TLabelEntryDialog : public QDialog {
    Q_OBJECT
public:
    // Works on labelSets; the slot is the set's count.
    TLabelEntryDialog(std::vector<int> sets, bool anchoring, QWidget* parent = nullptr);

    // The dialog for slot n of the set, modally; afterwards the set's accepted
    // flag tells whether the label was confirmed.
    void ShowForSet(int set);
    // The modal showing (exec by default).
    std::function<void()> ShowModally;

    void FormActivate();
    void Edit1Change();
    void Button2Click();             // "Písmo"
    void CheckBox1Click();           // "transparentní"
    void TransparentButton1Click();  // "barva pozadí textu"
    void Button3Click();             // "OK"
    void Button1Click();             // "Storno"

    // The font last chosen for the set being edited, and the background.
    const FontStruct& LabelDialogFont() const;
    std::uint32_t LabelDialogBackground = 0xFFFFFF;
    // Edit1's colour (RGB).
    std::uint32_t EditColour() const { return editColour_; }

    QLineEdit* Edit1 = nullptr;
    QPushButton* Button2 = nullptr;
    TTransparentButton* TransparentButton1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;  // "ukotvit k absolutní poloze"; null on the 3D dialog
    QPushButton* Button3 = nullptr;
    QPushButton* Button1 = nullptr;

private:
    LabelSet& Set();
    int Slot() const;
    void ShowEditColour(std::uint32_t colour);
    void ShowEditFont();

    int set_;
    std::map<int, FontStruct> chooserFonts_;  // one font chooser per set
    std::uint32_t editColour_ = 0xFFFFFF;
    bool closing_ = false;
};

// The map view's dialog: set 1 (identical points) or 2 (computed points).
class TForm28 : public TLabelEntryDialog {
    Q_OBJECT
public:
    explicit TForm28(QWidget* parent = nullptr) : TLabelEntryDialog({1, 2}, true, parent) {}
    void ShowUserTextDialog(int mapViewMode) { ShowForSet(mapViewMode); }
};

// The user map's dialog: set 0.
class TForm39 : public TLabelEntryDialog {
    Q_OBJECT
public:
    explicit TForm39(QWidget* parent = nullptr) : TLabelEntryDialog({0}, true, parent) {}
    void ShowUserTextUDialog() { ShowForSet(0); }
};

// The 3D view's dialog: set 3.
class TForm48 : public TLabelEntryDialog {
    Q_OBJECT
public:
    explicit TForm48(QWidget* parent = nullptr) : TLabelEntryDialog({3}, false, parent) {}
    void ShowUserText3DDialog() { ShowForSet(3); }
};

// The background a label's text box shows in a dialog: white when
// transparent, then the font colour's complement if that is white too.
std::uint32_t LabelEditColour(bool transparent, std::uint32_t background, std::uint32_t fontColour);

} // namespace zx
