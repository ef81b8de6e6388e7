#pragma once

// "Systém informativních souřadnic" (TForm57): the coordinate systems of the
// map windows' cursor read-out, kept in zx::infoCoords.

#include <QDialog>

class QComboBox;
class QPushButton;

namespace zx {

class TForm57 : public QDialog {
    Q_OBJECT
public:
    explicit TForm57(QWidget* parent = nullptr);

    void Button1Click();

    QComboBox *ComboBox1, *ComboBox2;
    QPushButton* Button1;
};

// Presets the two lists (1..4 each) and shows the window modally; only "OK"
// changes zx::infoCoords.
void SelectInfoCoordSystem(TForm57& form, int planeSystem, int datum);

} // namespace zx
