#pragma once

// "Rozměry mapových listů" (TForm4): the paper size of a sheet of each series.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zx {

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    void ComboBox1Change();
    void Button1Click();

    QComboBox* ComboBox1;
    QLineEdit *Edit1, *Edit2;  // width, height [mm]
    QPushButton* Button1;
};

} // namespace zx
