/*
 * Shows the editor's dBase input in a grid through DbfTableModel and lists the fields of one
 * record in ListBox1. FillDbfView detaches the model, closes and reopens the table, moves to the
 * chosen record, fills the list and then reattaches the model. A click on a grid row refills the
 * view at that record. The coding button asks the editor to flip the translation and then refills.
 * Closing detaches the model and closes the table before OnClosed runs.
 */
#include "batch/ui/dbf_preview_window.h"

#include "batch/dbf_view.h"
#include "batch/ui/dbf_table_model.h"
#include "platform/text_qt.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace zx {

TForm35::TForm35(UserFormatEditor& editor, QWidget* parent) : QDialog(parent), editor_(editor)
{
    auto* layout = new QGridLayout(this);
    DBGrid1 = new QTableView;
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setWordWrap(false);
    DBGrid1->horizontalHeader()->setDefaultSectionSize(130);
    model_ = new DbfTableModel(this);
    DBGrid1->setModel(model_);
    QFont fixed(u"Monospace"_s);
    fixed.setStyleHint(QFont::TypeWriter);
    ListBox2 = new QListWidget;
    ListBox2->addItem(Cp1250ToQString(kDbfFieldListTitle));
    ListBox2->setFont(fixed);
    // The title list is kept one row tall, the height of a row plus 6 pixels.
    ListBox2->setMaximumHeight(ListBox2->sizeHintForRow(0) + 6);
    ListBox2->setEnabled(false);
    ListBox1 = new QListWidget;
    ListBox1->setFont(fixed);
    SpeedButton1 = new QToolButton;
    SpeedButton1->setText(u"Aa"_s);
    SpeedButton1->setToolTip(u"změnit kódování dat"_s);
    Button1 = new QPushButton(u"Zavřít"_s);
    layout->addWidget(DBGrid1, 0, 0, 1, 3);
    layout->addWidget(ListBox2, 1, 0, 1, 3);
    layout->addWidget(ListBox1, 2, 0, 1, 3);
    layout->addWidget(SpeedButton1, 3, 0);
    layout->addWidget(Button1, 3, 2);
    // The five fields of the program's own point export side by side.
    resize(720, 560);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    // The grid row is passed on 1-based, and DBGrid1CellClick subtracts 1 again, so the record
    // offset equals the model's 0-based row.
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& index) { DBGrid1CellClick(index.row() + 1); });
}

void TForm35::FillDbfView(bool detect, int offset)
{
    // The model lets go of the table before the table closes, so the grid never reads a closed
    // table.
    model_->SetTable(nullptr);
    table_.Close();
    const std::filesystem::path& file = editor_.Input().file;
    // When detect is false, the shared inputDbfView.Translate is used as it stands.
    if (detect)
        inputDbfView.Translate = DetectDbfTranslation(file);
    ListBox1->clear();
    // If the open fails, the list stays empty and the model stays detached.
    if (table_.Open(file, inputDbfView.Translate) != DbfOpenResult::Opened)
        return;
    table_.MoveBy(offset);
    for (const std::string& line : DbfFieldLines(table_))
        ListBox1->addItem(Cp1250ToQString(line));
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
    model_->SetTable(&table_);
    FitDbfColumns(*DBGrid1);
}

void TForm35::SpeedButton1Click()
{
    // The refill runs with detect false. It reopens with inputDbfView.Translate as it stands after
    // the editor's call and returns to the first record.
    editor_.SetTableTranslation(!inputDbfView.Translate);
    FillDbfView(false, 0);
    if (OnCodingChanged)
        OnCodingChanged();
}

void TForm35::DBGrid1CellClick(int row) { FillDbfView(false, row - 1); }

void TForm35::done(int result)
{
    // Detaches and closes first, then OnClosed runs, then the dialog finishes.
    model_->SetTable(nullptr);
    table_.Close();
    if (OnClosed)
        OnClosed();
    QDialog::done(result);
}

} // namespace zx
