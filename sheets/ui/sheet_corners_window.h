#pragma once

// "Souřadnice rohů mapových listů (systém S-JTSK)" (TForm8): the corners and
// side lengths of the first sheet of each series of the last computed point.

#include "core/reclist.h"
#include "sheets/sheet_corners.h"

#include <QDialog>

#include <array>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zx {

class TForm8 : public QDialog {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);

    // What the main window's "Souřadnice rohů mapových listů" button does
    // before it shows the window modally: the table rebuilt from the list.
    void FillSheetCorners(const SheetListArray& sheetList);

    void ComboBox1Change();
    void Button1Click();

    QComboBox* ComboBox1;  // sheets
    QLineEdit* Edit1;      // "typ mapy"
    // Y and X of the upper left, upper right, lower left and lower right corners.
    std::array<QLineEdit*, 8> CornerEdits{};
    QComboBox* ComboBox2;  // "Rozměry stran [mm]"
    QPushButton* Button1;

private:
    void ShowSheet(int index, bool firstDisplay);

    std::vector<SheetCornerEntry> entries_;
};

} // namespace zx
