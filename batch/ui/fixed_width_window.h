#pragma once

// "Nastavení vstupního formátu s pevnou délkou položek" (TForm12): the sample
// line on a 40 × 10 grid of characters; a pop-up menu marks the first and the
// last character of the chosen item.

#include "batch/user_format_editor.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

namespace zx {

class TForm12 : public QDialog {
    Q_OBJECT
public:
    explicit TForm12(UserFormatEditor& editor, QWidget* parent = nullptr);

    // The sample of the editor into the grid, item 1 chosen.
    void LoadFixedGridSample();
    // Every column cleared, item 1 chosen (the item count changed).
    void ResetFixedWidthColumns();

    void MarkStart();  // "Začátek" on the selected cell
    void MarkEnd();    // "Konec"
    void ChooseItem(int item);
    void Button1Click();  // "Nastavit konfiguraci"

    // The editor's window shows the state of the format after a change here.
    std::function<void()> OnFormatChanged;

    QTableWidget* StringGrid1;
    QComboBox* ComboBox1;  // "Položka č."
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;  // začátek, konec, význam, náhled
    QLabel *BitmapPanel1, *BitmapPanel2;
    QPushButton *Button1, *Button2;
    QMenu* PopupMenu1;

private:
    void ShowItem();
    void Paint();
    int CurrentItem() const;

    UserFormatEditor& editor_;
    bool marking_ = false;  // cells are coloured only after the first change
};

} // namespace zx
