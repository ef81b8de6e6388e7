#pragma once

// TForm36 "Zobrazení vrstev ze služeb WMS": the overlays of both map
// windows, their colours and transparencies, the comparative layers and the
// shaded relief, with their .wfc file; TForm58 "Výběr popisů": the 21
// classes of geographic names.

#include "maps/wms_dialog_model.h"

#include <QDialog>

#include <functional>
#include <map>

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QToolButton;

namespace zx {

class TGradBtn;

class TForm58 : public QDialog {
    Q_OBJECT
public:
    explicit TForm58(QWidget* parent = nullptr);

    QListWidget* CheckListBox1 = nullptr;
    QPushButton* Button1 = nullptr;  // "vybrat vše"
    QPushButton* Button3 = nullptr;  // "odebrat vše"
    QPushButton* Button2 = nullptr;  // "OK"

    // The ticked classes, 1..21.
    std::array<bool, kGeonamesClassCount + 1> Classes() const;
    void TickAll(bool ticked);
};

class TForm36 : public QDialog {
    Q_OBJECT
public:
    explicit TForm36(QWidget* parent = nullptr);

    // Called after OK has written the settings: the open map windows redraw.
    std::function<void()> OnApplied;

    QCheckBox* CheckBox(int number) const;
    TGradBtn* GradBtn(int number) const;
    QSlider* TrackBar(int number) const;

    void Button1Click();       // OK
    void Button2Click();       // Storno
    void SpeedButton1Click();  // "vše vypnout"
    void SpeedButton4Click();  // "Uložit konfiguraci WMS vrstev"
    void SpeedButton9Click();  // "Načíst konfiguraci WMS vrstev"
    void GradBtnClick(int number);

    QTabWidget* PageControl981 = nullptr;
    QListWidget* CheckListBox1 = nullptr;  // the orientation layers
    QRadioButton* RadioButton1 = nullptr;  // "Tématické vrstvy"
    QRadioButton* RadioButton2 = nullptr;  // "Ortofotomapa aktuální"
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;   // untick every orientation layer
    QToolButton* SpeedButton3 = nullptr;   // tick every orientation layer
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton9 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;        // "výběr popisů"
    TForm58* Form58 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    // After a load only OK leaves the dialog.
    void reject() override;

private:
    WmsDialogControls ReadControls() const;
    void ShowControls(const WmsDialogControls& controls, bool trackBars);
    QCheckBox* AddCheckBox(int number, const char16_t* caption, QWidget* page);
    TGradBtn* AddSwatch(int number, QWidget* page);
    std::map<int, QCheckBox*> checkBoxes_;
    std::map<int, TGradBtn*> swatches_;
    std::map<int, QSlider*> trackBars_;
};

} // namespace zx
