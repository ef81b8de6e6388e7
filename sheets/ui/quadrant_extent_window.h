#pragma once

// "Souřadnicové vymezení kvadrantu" (TForm9): the corners and centre of the
// mapping-grid cells of the last converted point at five levels.

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zx {

class TForm9 : public QDialog {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);

    // What the result display does after each successful conversion.
    void FillFromLastPoint();

    void ShowQuadrantCornersJtsk(int level);
    void ShowQuadrantCornersGeographic(int level);
    void ComboBox1Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void Button1Click();

    QComboBox* ComboBox1;
    QLabel* Label11;
    QRadioButton *RadioButton1, *RadioButton2;
    std::array<QLabel*, 10> Labels{};  // Label1 .. Label10
    QPushButton* Button1;

private:
    void ShowLevel();
};

} // namespace zx
