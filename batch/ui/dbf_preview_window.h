#pragma once

// "Náhled tabulky" (TForm35): a dBase input table in a data grid and the
// fields of one record as a list; its button switches between the texts
// translated from the table's code page and the stored bytes, which the
// editor's previews and the batch reader then follow.

#include "batch/dbf_table.h"
#include "batch/user_format_editor.h"

#include <QDialog>

#include <functional>

class QListWidget;
class QPushButton;
class QTableView;
class QToolButton;

namespace zx {

class DbfTableModel;

class TForm35 : public QDialog {
    Q_OBJECT
public:
    explicit TForm35(UserFormatEditor& editor, QWidget* parent = nullptr);

    // The table closed and opened again on the editor's input, showing record offset.
    void FillDbfView(bool detect, int offset);
    void SpeedButton1Click();  // "změnit kódování dat"
    void DBGrid1CellClick(int row);

    // The editor's previews follow a change of coding; its preview button comes back on close.
    std::function<void()> OnCodingChanged;
    std::function<void()> OnClosed;

    QTableView* DBGrid1;
    QListWidget *ListBox1, *ListBox2;
    QToolButton* SpeedButton1;
    QPushButton* Button1;

protected:
    void done(int result) override;

private:
    UserFormatEditor& editor_;
    DbfTable table_;
    DbfTableModel* model_;
};

} // namespace zx
