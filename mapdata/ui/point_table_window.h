#pragma once

// TForm31 "Editace registrovaných bodů": the registered points as a table
// that can be sorted and searched, with an edit group for the point of the
// selected row, new points typed in WGS84 degrees, deleting and terrain
// heights.  The map's point list follows the table's row order.

#include "mapdata/point_table.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zx {

class TEmiStringGrid;
class TFloatEdit;
class UserMapLink;

class TForm31 : public QDialog {
    Q_OBJECT
public:
    explicit TForm31(QWidget* parent = nullptr);

    UserMapLink* Map = nullptr;

    // The grid from the store; with row > 0 that row selected and shown.
    void FillPointGrid(int row, bool refill);
    void ShowPointInEditor(int record);
    // The store was replaced under the table (another file loaded, the
    // points cleared): the rows in list order, row 1 shown, the search
    // forgotten.
    void StoreReplaced();
    // Sorts the rows by the column (0 ID, 1 name, 2 description).
    void SortPointGridByColumn(int column);

    void FormActivate();
    void GridClick(int row);
    void HeaderClick(int column);
    void Button1Click();  // "Uložit změny bodu"
    void Button2Click();  // "Nový bod"
    void Button3Click();  // "Zrušit bod"
    void Button4Click();  // "Ukončit editaci"
    void SpeedButton1Click();  // "nastavit mapu na aktuální bod"
    void SpeedButton2Click();  // "zvýraznit aktuální bod v mapě"
    void SpeedButton3Click();  // "doplnit nadmořskou výšku z dat SRTM"
    void SpeedButton6Click();  // "... u všech bodů"
    void SpeedButton4Click();  // "hledat první výskyt"
    void SpeedButton5Click();  // "hledat další"
    void CheckBox2Click();
    // One turn of the wheel anywhere in the program while the window is
    // active: the selection one row up (away from the user) or down.
    bool WheelTurned(int delta);

    int CurrentTableRecord = 0;
    int PointTableSortColumn = 0;
    TableSearch Search;
    const std::vector<PointTableRow>& Rows() const { return rows_; }
    int SelectedRow() const;

    TEmiStringGrid* EmiStringGrid1;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
    TFloatEdit *FloatEdit1, *FloatEdit2, *FloatEdit3, *FloatEdit4, *FloatEdit5, *FloatEdit6, *FloatEdit7;
    QCheckBox *CheckBox1, *CheckBox2;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6;
    QPushButton *Button1, *Button2, *Button3, *Button4;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TableEditorValues EditorValues() const;
    void SetEditor(const TableEditorValues& values);
    void WriteTitles();
    void WriteRows();
    void SelectRow(int row, int column);
    int RowOfRecord(int record) const;
    void RebuildMapPointList();
    void RefreshMapPointList();
    void AfterStore();
    bool StoreFromEditor(bool newPoint);
    void Find(bool fromFirst);
    void EnableButtons();
    // False, with the table refilled, when the rows no longer show the store.
    bool RowsShowStore();
    // The hints of "SRTM" and "SRTM vše" say why they are off.
    void ShowSrtmReason();

    std::vector<PointTableRow> rows_;
    bool suppressMap_ = false;
};

} // namespace zx
