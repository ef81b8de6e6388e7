#pragma once

// The dialogs of the background pictures' look: TForm54 "Barevná úprava
// podkladové mapy", TForm55 "Nastavení jasu a kontrastu prolínané mapy" and
// TForm59 "Porovnání s aktuální mapou".  Their settings live in blendState.

#include "maps/adjust_dialogs.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace zx {

class TForm54 : public QDialog {
    Q_OBJECT
public:
    explicit TForm54(QWidget* parent = nullptr);

    // Shows the dialog modally for the view (0 user map, 1 IdentView, 2
    // ComputedView) with a copy of its kept base picture; true when the
    // adjustment changed and the view should redraw.
    bool AdjustBaseMapColours(int target, const QImage& basePicture);

    void Button4Click();  // "Náhled"
    void Button1Click();  // OK
    void Button2Click();  // Storno

    QSlider* TrackBar1 = nullptr;  // "zesvětlení / ztmavení"
    QSlider* TrackBar2 = nullptr;  // "snížení / zvýšení kontrastu"
    QRadioButton* RadioButton3 = nullptr;  // "bez úprav"
    QRadioButton* RadioButton2 = nullptr;  // "režim barva"
    QRadioButton* RadioButton1 = nullptr;  // "režim stupně šedi"
    QRadioButton* RadioButton4 = nullptr;  // "reliéf (emboss)"
    QCheckBox* CheckBox1 = nullptr;        // "negativní"
    QPushButton* Button4 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* Image1 = nullptr;  // the preview
    QImage Preview;            // 800 × 620

protected:
    void reject() override;

private:
    void ShowControls();
    void ControlsChanged();
    QImage base_;
    ColourAdjustMemo memo_;
};

class TForm55 : public QDialog {
    Q_OBJECT
public:
    explicit TForm55(QWidget* parent = nullptr);

    // Shows the dialog modally over a copy of the historical picture; true on OK.
    bool AdjustBlend(const QImage& historicalPicture);

    void Button4Click();  // "Náhled"
    void Button1Click();  // OK
    void Button2Click();  // Storno

    QSlider* TrackBar1 = nullptr;
    QSlider* TrackBar2 = nullptr;
    QSlider* TrackBar3 = nullptr;          // transparency of the local blend
    QRadioButton* RadioButton1 = nullptr;  // "lineární snižování průhlednosti"
    QRadioButton* RadioButton2 = nullptr;  // "konstantní průhlednost"
    QPushButton* Button4 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* Image1 = nullptr;
    QImage Preview;

protected:
    void reject() override;

private:
    void ShowControls();
    QImage historical_;
    BlendAdjustMemo memo_;
};

// The comparison of the user map with a current map faded in and out.
class TForm59 : public QDialog {
    Q_OBJECT
public:
    explicit TForm59(QWidget* parent = nullptr);

    // Starts on the map window's picture; repaint shows it again.
    void StartMapComparison(QImage* mapPicture, std::function<void()> repaint);

    void Button2Click();  // "Auto"
    void Button1Click();  // "Ukončit"

    QRadioButton* RadioButton1 = nullptr;  // "základní topografická"
    QRadioButton* RadioButton2 = nullptr;  // "aktuální ortofotomapa"
    QSlider* TrackBar1 = nullptr;          // "Překrytí"
    QCheckBox* CheckBox1 = nullptr;        // "reverzní porovnání"
    QPushButton* Button2 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void reject() override;

private:
    void DrawBlend();
    QImage* picture_ = nullptr;
    unsigned comparison_ = 0;  // counts the comparisons started; a run of "Auto" keeps the one it was pressed in
    QImage snapshot_;
    std::function<void()> repaint_;
};

} // namespace zx
