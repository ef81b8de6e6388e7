#pragma once

// "Editor identických bodů" (TForm32): browses every record of Ident.bin,
// finds a point by its identifier, corrects its given values or cancels it,
// shows the values computed from them, writes the one record back and checks
// the point against the national point-field service.  While it is open the
// conversions use the standard transformations; closing restores the mode.

#include "core/ident_bin.h"
#include "localparams/ident_point_edits.h"
#include "localparams/ident_search.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class QWheelEvent;

namespace zx {

class IdentRecordModel;
class TFloatEdit;
class TForm33;
class TrsGraphicEdit;

class TForm32 : public QDialog {
    Q_OBJECT
public:
    explicit TForm32(QWidget* parent = nullptr);
    ~TForm32() override;

    // Reads Ident.bin (environment.IdentBinPath) into the grid, selects and
    // shows row 1.  False, with the message shown and the mode restored, when
    // nothing could be read; a damaged file is reported once and its whole
    // records are shown.
    bool LoadIdentEditorGrid();

    // fromGrid: the edits are filled from the selected row first; otherwise
    // they are validated first and nothing happens when they fail.
    void ShowIdentPointRecord(bool fromGrid);
    bool ValidateIdentPointEdits();
    void SaveIdentPointRecord();  // "  Uložit"
    // Selects grid row n (1-based) and shows it; the suspect-point list uses it.
    void SelectIdentRow(int n);
    // While the editor is the active window the mouse wheel moves the grid's selection.
    bool WheelTurned(QWheelEvent& event);
    int SelectedRow() const;
    int RowCount() const;

    void Button1Click();      // "Test"
    void Button4Click();      // "Ukončit editor"
    void Button5Click();      // "Ověřit data na stránkách ČÚZK"
    void Button6Click();      // opens the suspect-point search
    void SpeedButton1Click();  // "hledat první výskyt"
    void SpeedButton3Click();  // "hledat další"

    QTableView* EmiStringGrid1;
    TrsGraphicEdit *rsGraphicEdit1, *rsGraphicEdit2;
    QCheckBox* CheckBox1;
    TFloatEdit *FloatEdit8, *FloatEdit9, *FloatEdit1, *FloatEdit10;
    TFloatEdit *FloatEdit2, *FloatEdit3, *FloatEdit4, *FloatEdit5, *FloatEdit6, *FloatEdit7;
    TFloatEdit *FloatEdit11, *FloatEdit13, *FloatEdit16, *FloatEdit12, *FloatEdit14, *FloatEdit15;
    TFloatEdit *FloatEdit20, *FloatEdit17, *FloatEdit18, *FloatEdit19, *FloatEdit21, *FloatEdit22;
    QPushButton *Button1, *Button2, *Button4, *Button5, *Button6;
    QLineEdit* Edit3;
    QToolButton *SpeedButton1, *SpeedButton3;
    TForm33* Form33;

protected:
    void done(int result) override;

private:
    IdentPointEdits ReadEdits() const;
    void WriteEdits(const IdentPointEdits& edits);
    void SearchHit(int row, bool first);
    void RestoreMode();

    IdentRecordModel* model_;
    IdentSearchState search_;
    bool modeSaved_ = false;
    int savedMode_ = 0;
};

} // namespace zx
