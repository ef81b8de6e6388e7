#pragma once

// "Přepočtené souřadnice" (TForm10): the readings of the last point on the
// map set for map-coordinate output, read afresh on every activation.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zx {

class TForm10 : public QDialog {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);

    void FormActivate();
    void Button1Click();

    QLineEdit* Edit1;  // "Mapa"
    QLineEdit *EditZ1, *EditZ2, *EditZK, *EditJ;  // "1 kolmice", "2 kolmice", "kosodélník", "J [mm]"
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace zx
