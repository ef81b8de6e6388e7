#pragma once

// The user options window "Nastavení uživatelských voleb" (TForm53).  It
// keeps its controls between openings; "OK" is the only way out.  The main
// window plugs in through the hooks below: what decides a height caption,
// where the relabelled captions go and what follows a confirmed "OK".

#include "app/logic/options_apply.h"
#include "app/logic/options_file.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace zx {

class TPageControl98;
class TTabSheet98;
class TrsGraphicCheckBox;
class TumEdit;
class TumValidEdit;

class TForm53 : public QDialog {
    Q_OBJECT
public:
    explicit TForm53(QWidget* parent = nullptr);

    // The main window's state that decides the height captions.
    std::function<MainHeightContext()> HeightContext;
    // Where the height captions, hints and the popup item go.
    std::function<void(const HeightModeLabels&)> OnHeightLabels;
    // After a valid "OK" has written the settings: the popup timer interval,
    // the SMO town list, the mapping-grid letters, the print button and the
    // 3D zoom of the main window follow.
    std::function<void(const OptionsApplyResult&)> OnOptionsApplied;

    // Switches the meaning of typed heights (type 0..5) and relabels.
    void ApplyHeightMode(int t);

    OptionsControls ReadControls() const;
    void WriteControls(const OptionsControls& controls);

    void Button1Click();  // "OK"
    void Button2Click();  // "Uložit volby"
    void Button3Click();  // "Načíst volby"
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton11Click();
    void RadioButton12Click();
    void CheckBox6Click();
    void RadioButton8Click();
    void RadioButton10Click();
    void RadioButton9Click();
    void DateEdit1AcceptDate(int day, int month, int year);
    void SpinEdit1Change();
    void SpinEdit1Exit();
    void CheckBox1Click();
    void rsGraphicCheckBox8Click();
    void rsGraphicCheckBox6Click();
    void PageControl981Change();

    TPageControl98* PageControl981;
    TTabSheet98* Pages[6];
    QRadioButton *RadioButton4, *RadioButton5, *RadioButton11, *RadioButton12;
    QCheckBox *CheckBox2, *CheckBox6;
    QComboBox* ComboBox5;
    QRadioButton *RadioButton6, *RadioButton7;
    QRadioButton *RadioButton8, *RadioButton10, *RadioButton9;
    QDateEdit* DateEdit1;
    QComboBox *ComboBox4, *ComboBox10, *ComboBox9, *ComboBox7, *ComboBox8;
    QCheckBox *CheckBox3, *CheckBox4;
    QSpinBox* SpinEdit1;
    QComboBox *ComboBox1, *ComboBox3;
    TrsGraphicCheckBox *rsGraphicCheckBox1, *rsGraphicCheckBox7, *rsGraphicCheckBox10, *rsGraphicCheckBox11,
        *rsGraphicCheckBox3, *rsGraphicCheckBox5;
    QComboBox* ComboBox6;
    QCheckBox* CheckBox1;
    TumValidEdit *umValidEdit1, *umValidEdit2, *umValidEdit3, *umValidEdit4;  // Min Z, Max Z, Min J, Max J
    QComboBox* ComboBox2;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    TrsGraphicCheckBox *rsGraphicCheckBox8, *rsGraphicCheckBox9, *rsGraphicCheckBox6;
    TumEdit *umEdit2, *umEdit1;
    QCheckBox* CheckBox5;
    TrsGraphicCheckBox *rsGraphicCheckBox2, *rsGraphicCheckBox4;
    QComboBox* ComboBox11;
    QPushButton *Button1, *Button2, *Button3;

protected:
    void reject() override {}  // no cancel: "OK" is the only way out

private:
    void FormCreate();
    void ShowEpochDate();
    void ShowMessage(bool error, const std::string& text);

    // The record buffer of the settings file: bytes the record does not
    // interpret go back out as the last loaded file left them.
    OptionsFileBuffer buffer_{};
};

} // namespace zx
