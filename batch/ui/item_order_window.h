#pragma once

// " Pořadí položek ve výstupu" (TForm26): the order of the output items.  A
// row dragged to another place moves its item there; the colour column shows
// which items are switched on.

#include <QDialog>

class QPushButton;
class QToolButton;

namespace zx {

class TEmiStringGrid;

class TForm26 : public QDialog {
    Q_OBJECT
public:
    explicit TForm26(QWidget* parent = nullptr);

    // Row k (1..62) shows position k of the order.
    void FillOutputOrderGrid();
    // A row moved from position from to position to.
    void RowMoved(int from, int to);
    void SpeedButton1Click();  // "přesun vybraných na začátek"

    TEmiStringGrid* EmiStringGrid1;
    QToolButton* SpeedButton1;
    QPushButton* Button1;  // "OK"

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace zx
