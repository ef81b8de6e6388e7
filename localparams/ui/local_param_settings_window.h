#pragma once

// "Nastavení lokálních transformačních parametrů" (TForm17): the active local
// sets with their origin and frame, loading a set from a file, adopting the
// computed sets, and the local-parameter mode that the conversions follow.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zx {

class TrsGraphicEdit;

class TForm17 : public QDialog {
    Q_OBJECT
public:
    explicit TForm17(QWidget* parent = nullptr);

    void FormActivate();
    void ComboBox1Change();
    void CheckBox1Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Button1Click();  // "Načtení sady"
    void Button2Click();  // "OK"
    void SpeedButton1Click();
    void CheckBox2Click();

    void ShowLocalParameterSet();
    void ShowLocalSetRotations();
    // Esc does nothing: only "OK" ends the window.
    void reject() override;

    QComboBox* ComboBox1;
    TrsGraphicEdit* rsGraphicEdit1;  // the set's name
    TrsGraphicEdit *rsGraphicEdit2, *rsGraphicEdit3, *rsGraphicEdit4;  // Tx, Ty, Tz
    TrsGraphicEdit *rsGraphicEdit5, *rsGraphicEdit6, *rsGraphicEdit7;  // ex, ey, ez
    TrsGraphicEdit* rsGraphicEdit8;                                    // m − 1
    TrsGraphicEdit *rsGraphicEdit9, *rsGraphicEdit10, *rsGraphicEdit11, *rsGraphicEdit12;  // frame extent
    QLabel *RotationLabels[3];
    QCheckBox* CheckBox1;  // rotations in arc seconds
    QCheckBox* CheckBox2;  // follow every computation
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    QPushButton *Button1, *Button2;
    QToolButton* SpeedButton1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowFrameExtent();
    void EnableSetControls();
};

} // namespace zx
