#pragma once

// "Nastavení uživatelského popisu" (TForm46): every label of one set, to
// switch on and off, edit their texts, fonts and backgrounds, delete the whole
// set and save the set to or load it from a label file (.zml).  The dialog
// edits a copy; only "OK" and "Zrušit popisy" change the set.

#include "mapdata/label_sets.h"

#include <QDialog>

#include <functional>
#include <string>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace zx {

class TTransparentButton;
class TrsGraphicEdit;

class TForm46 : public QDialog {
    Q_OBJECT
public:
    explicit TForm46(QWidget* parent = nullptr);

    // Fills the dialog for set 0..3; the caller then shows it modally.
    void ShowUserLabelList(int set);
    // The modal showing (exec by default).
    std::function<void()> ShowModally;

    void CheckListBox1Click();       // a label selected
    void CheckListBox1ClickCheck(int row);
    void SpeedButton1Click();        // "zapnout vše"
    void SpeedButton2Click();        // "vypnout vše"
    void Edit1Change();
    void Button4Click();             // "Písmo"
    void TransparentButton1Click();  // "barva pozadí textu"
    void CheckBox1Click();           // "transparentní"
    void Button1Click();             // "OK"
    void Button2Click();             // "Storno"
    void Button3Click();             // "Zrušit popisy"
    void SpeedButton4Click();        // "Uložit popisy do souboru"
    void SpeedButton9Click();        // "Načíst popisy ze souboru"

    int LabelListSet = 0;
    TextParam2 LabelListWorking{};
    int LabelListCount = 0;
    bool LabelListCancelled = false;
    std::uint32_t EditColour() const { return editColour_; }

    QListWidget* CheckListBox1 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton9 = nullptr, *SpeedButton4 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button4 = nullptr;
    TTransparentButton* TransparentButton1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    TrsGraphicEdit* rsGraphicEdit1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;  // "uložit pouze viditelné"
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;

private:
    int Selected() const;  // 1-based label, 0 when none
    void EnableByCount();
    void FillList();
    void ShowLabel(int i);
    void ShowEditColour(std::uint32_t colour);
    bool filling_ = false;
    std::uint32_t editColour_ = 0xFFFFFF;
    std::string labelFolder_;  // of the last label file saved or read
};

} // namespace zx
