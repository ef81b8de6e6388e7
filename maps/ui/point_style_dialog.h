#pragma once

// TForm45 "Nastavení symbolu, barvy a velikosti bodů": the symbol, colour
// and size of the identical points (set 1) or the computed points (set 2)
// for one map type or all of them.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace zx {

class TGradBtn;

class TForm45 : public QDialog {
    Q_OBJECT
public:
    explicit TForm45(QWidget* parent = nullptr);

    // Fills the lists from the set and map type of pointStyleDialog.
    void ShowPointStyleDialog();
    void GradBtn1Click();
    void Button1Click();  // OK
    void Button2Click();  // Storno

    TGradBtn* GradBtn1 = nullptr;     // "barva"
    QComboBox* ComboBox1 = nullptr;   // "velikost": 3 .. 12
    QComboBox* ComboBox2 = nullptr;   // "symbol": codes 1 .. 13
    QCheckBox* CheckBox1 = nullptr;   // "pro všechny mapy"
    QCheckBox* CheckBox2 = nullptr;   // "nevykreslovat"
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace zx
