#pragma once

// "Doplňkové hodnoty z DBF tabulky" (TForm34): the user chooses which
// columns of the table beside a shapefile give the points' names,
// descriptions and heights, seeing the fields of any record and the whole
// table.  The choice goes to shpDbfChoice (mapdata/shp_dbf_choice.h).

#include "batch/dbf_table.h"
#include "batch/shp_reader.h"
#include "mapdata/shp_dbf_choice.h"

#include <QDialog>

#include <filesystem>

class QComboBox;
class QListWidget;
class QPushButton;
class QTableView;
class QToolButton;

namespace zx {

class DbfTableModel;

class TForm34 : public QDialog {
    Q_OBJECT
public:
    explicit TForm34(QWidget* parent = nullptr);

    // Fills the choice boxes, the field list and the grid (FillDbfFieldChoice).
    void FillDbfFieldChoice(bool detect, bool resetChoice, int recordIndex);

    // The shapefile readers' question and dialog for the table beside a
    // shapefile: "Načítat doplňkové údaje z DBF tabulky?", then the choice.
    ShpAttributeChoice AskAttributes(const std::filesystem::path& dbfFile);

    void Button2Click();      // "Nastavit"
    void Button3Click();      // "Storno"
    void SpeedButton1Click(); // "změnit kódování dat"
    void DBGrid1CellClick(int row);

    QComboBox *ComboBox1, *ComboBox2, *ComboBox3;
    QListWidget *ListBox1, *ListBox2;
    QTableView* DBGrid1;
    QToolButton* SpeedButton1;
    QPushButton *Button2, *Button3;

private:
    DbfTable table_;
    DbfTableModel* model_;
};

} // namespace zx
