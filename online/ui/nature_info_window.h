#pragma once

// "Informace o přírodních podmínkách" (TForm42): geomorphology,
// phytogeography, geology, protected areas, altitude stages, landscape, forest
// typology and hydrogeology at a point, filled by QueryNatureInfo.

#include "online/nature_info.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zx {

class TPageControl98;
class TTabSheet98;
class TrsGraphicEdit;

class TForm42 : public QDialog {
    Q_OBJECT
public:
    explicit TForm42(QWidget* parent = nullptr);

    // fromMap 0: the main window's point, whose height pointHeight is; 1: a
    // point clicked on a map (pointHeight unused). False when no service
    // answered (the user has been told).
    bool QueryNatureInfo(int fromMap, long double X, long double Y, long double pointHeight);
    // Writes the height and the two stages; nothing for h = 0.
    void ForestVegetationZone(long double h);

    void FormActivate();
    void Button1Click();
    void CheckBox1Click();

    TPageControl98* PageControl981;
    std::array<TTabSheet98*, 8> Pages{};
    // rsGraphicEdit1 .. rsGraphicEdit35 by their numbers; [0] is unused.
    std::array<TrsGraphicEdit*, 36> rsGraphicEdit{};
    // Memo1 .. Memo7 by their numbers; [0] is unused.
    std::array<QPlainTextEdit*, 8> Memo{};
    QLabel* Label16;
    QLabel* Label32;
    QLabel* Label35;
    QCheckBox* CheckBox1;
    QPushButton* Button1;
    // The main window's point height of the last call: the stages when the grid is not ticked.
    long double NaturePointHeight = 0.0L;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Clear();
    void Fill(const NatureInfo& info);
};

} // namespace zx
