#pragma once

// "Parametry převodu z/do souboru" (TForm6): how batch files are read and
// every converted point is written.  Controls change the conversion
// parameters at once or at "OK" (the window's only way out); the .par file
// saves and loads them.

#include "core/one_based_array.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zx {

class TForm26;
class TPageControl98;
class TrsGraphicCheckBox;

inline constexpr int kValueCheckBoxCount = 59;

class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(TForm26& orderWindow, QWidget* parent = nullptr);

    void ComboBox3Change();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox4Change();
    void SetAllOutputValueChecks(bool on);
    void SpeedButton1Click();
    void Button2Click();  // "Uložit parametry"
    void Button3Click();  // "Načíst parametry"
    void Button1Click();  // "OK"

    // The main window's part of the confirmation and of a loaded file's
    // change of the output name's extension.
    std::function<void()> OnConfirmed;
    std::function<void()> OnOutputFileRenamed;

    QRadioButton *RadioButton3, *RadioButton4;  // "WGS84", "S-42"
    QRadioButton *RadioButton1, *RadioButton2;  // "Nadmořská", "Elipsoidická"
    QRadioButton *RadioButton5, *RadioButton6;  // "Stupně/minuty/vteřiny", "Dekadicky"
    QComboBox *ComboBox3, *ComboBox1, *ComboBox2, *ComboBox4;
    QLabel* Label3;
    QCheckBox* CheckBox1;  // "Výškové údaje určovat ze SRTM"
    TrsGraphicCheckBox* CheckBox6;  // "elipsoidické výšky"
    OneBasedArray<TrsGraphicCheckBox*, kValueCheckBoxCount> rsGraphicCheckBox{};
    TPageControl98* PageControl981;
    QPushButton *Button4, *Button5, *Button2, *Button3, *Button1;
    QToolButton* SpeedButton1;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

private:
    void ReadChecks();
    void ShowParams();
    void EnableSeparatorControls();
    TForm26& orderWindow_;
};

} // namespace zx
