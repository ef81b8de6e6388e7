#pragma once

// "Nastavení popisu bodů" (TForm56): where the names of the user map's points
// stand beside their symbols, how far, and their font, colour, background and
// transparency.

#include "mapdata/label_sets.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace zx {

class TTransparentButton;

class TForm56 : public QDialog {
    Q_OBJECT
public:
    explicit TForm56(QWidget* parent = nullptr);

    // The dialog modally; false when it was left with "STORNO".
    bool ShowPointNameStyle();
    // The modal showing (exec by default).
    std::function<void()> ShowModally;

    void FormActivate();
    void PositionClick(int k);  // SpeedButton1Click .. SpeedButton9Click
    void ComboBox1Change();
    void Button3Click();             // "Písmo"
    void TransparentButton1Click();  // background
    void CheckBox1Click();           // "transparentní"
    void TransparentButton2Click();  // "uživatelská barva písma"
    void Button1Click();             // "OK"
    void Button2Click();             // "STORNO"

    int ChosenPosition() const { return position_; }
    bool Cancelled = false;
    FontStruct LabelDialogFont{};
    std::uint32_t LabelDialogBackground = 0xFFFFFF;

    std::array<QToolButton*, 9> SpeedButtons{};  // SpeedButton1 .. SpeedButton9
    QComboBox* ComboBox1 = nullptr;              // the offset
    QLabel* Label2 = nullptr;                    // its unit
    QPushButton* Button3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    TTransparentButton* TransparentButton1 = nullptr;
    TTransparentButton* TransparentButton2 = nullptr;
    QCheckBox* CheckBox2 = nullptr;  // "použít uživatelskou barvu"
    QPushButton *Button1 = nullptr, *Button2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    // Esc and the close box leave as "STORNO" does.
    void reject() override;

private:
    void MarkPosition(int k);
    int position_ = 8;
    int sizeIndex_ = 5;
    std::uint32_t userFontColour_ = 0;
    bool userColourInUse_ = false;
};

} // namespace zx
