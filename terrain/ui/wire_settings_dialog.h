#pragma once

// "Nastavení barev a velikosti mřížky drátového modelu" (TForm2): the wire
// model's grid colour, fill colour, fill switch and grid size, modal over the
// 3D view.  It works on copies and hands them over only on "OK".

#include "widgets/tcolor.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace zx {

class TGradBtn;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    // The swatch shows gridColour; the working colours start from the view's.
    // Returns false when cancelled.  On OK the view's wire settings hold the
    // choice and reprojectNeeded tells whether the grid size changed.
    bool ShowWireModelSettings(TColor gridColour, bool& reprojectNeeded);

    void GradBtn2Click();  // grid colour
    void GradBtn1Click();  // fill colour
    void CheckBox1Click();  // "vykreslovat výplň"
    void Button1Click();   // "OK"
    void Button2Click();   // "Storno"

    TGradBtn* GradBtn2;
    QComboBox* ComboBox2;
    TGradBtn* GradBtn1;
    QCheckBox* CheckBox1;
    QPushButton* Button1;
    QPushButton* Button2;

    bool Cancelled = true;
    TColor AcceptedGridColour = 0, AcceptedFillColour = 0;

protected:
    // Esc and the close box leave as "Storno" does.
    void reject() override;

private:
    void SetFillSwatch();

    TColor workGrid_ = 0, workFill_ = 0;
    int notedSize_ = 10, notedIndex_ = 5;
    bool sizeChanged_ = false;
};

// The grid sizes offered.
inline constexpr int kWireGridSizes[] = {5, 6, 7, 8, 9, 10, 15, 20, 25, 30};

} // namespace zx
