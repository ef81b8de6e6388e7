#pragma once

// "Tabulka označení SMO map" (TForm13): the 202 SMO-5 town blocks with their
// federal names, nomenclatures and abbreviations, sortable by each column;
// "Nastavit" chooses the selected town for the SMO designation page.

#include "sheets/smo_table_sort.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QPushButton;
class QTableWidget;
class QToolButton;

namespace zx {

class TForm13 : public QDialog {
    Q_OBJECT
public:
    explicit TForm13(QWidget* parent = nullptr);

    // Chooses the town (its name in the naming the SMO page lists) in the
    // town list of the main window's SMO page.
    std::function<void(const std::string& townName)> ChooseTown;

    void SpeedButton1Click();  // "NÁZVY ČR"
    void SpeedButton2Click();  // "FEDERÁLNÍ NÁZVY"
    void SpeedButton3Click();  // "NOMENKLATURA"
    void SpeedButton4Click();  // "ZKRATKA"
    void Button2Click();       // "Nastavit"
    void Button1Click();       // "Zavřít"

    QTableWidget* StringGrid1;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4;
    QPushButton *Button2, *Button1;

private:
    void Sort(int column);
    void ShowRows();

    std::vector<SmoTableRow> rows_;
};

} // namespace zx
