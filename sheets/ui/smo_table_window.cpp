/*
 * Shows the SMO designation rows in a four-column read-only table. The sort buttons reorder rows_
 * by one column and rewrite the table. "Nastavit" stores the selected row's nomenclature in
 * designationPages and passes a town name to ChooseTown before it accepts the dialog. rows_ is the
 * single source for both the table and the choice, so table row r always shows rows_[r].
 */
#include "sheets/ui/smo_table_window.h"

#include "core/settings.h"
#include "platform/text_qt.h"
#include "sheets/designation_compose.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zx {

using namespace Qt::StringLiterals;

// rows_ is filled before the constructor body, so ShowRows below has the data.
TForm13::TForm13(QWidget* parent) : QDialog(parent), rows_(SmoDesignationRows())
{
    setWindowTitle(u"Tabulka označení SMO map"_s);
    SpeedButton1 = new QToolButton;
    SpeedButton1->setText(u"NÁZVY ČR"_s);
    SpeedButton2 = new QToolButton;
    SpeedButton2->setText(u"FEDERÁLNÍ NÁZVY"_s);
    SpeedButton3 = new QToolButton;
    SpeedButton3->setText(u"NOMENKLATURA"_s);
    SpeedButton4 = new QToolButton;
    SpeedButton4->setText(u"ZKRATKA"_s);
    StringGrid1 = new QTableWidget(0, 4);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->horizontalHeader()->setVisible(false);
    StringGrid1->verticalHeader()->setVisible(false);
    Button2 = new QPushButton(u"Nastavit"_s);
    Button1 = new QPushButton(u"Zavřít"_s);
    auto* sorts = new QHBoxLayout;
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
        sorts->addWidget(b);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    auto* main = new QVBoxLayout(this);
    main->addLayout(sorts);
    main->addWidget(StringGrid1);
    main->addLayout(buttons);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // FormCreate: the table in its own order.
    ShowRows();
    // Row 0 is selected, so "Nastavit" has a row to use right away.
    StringGrid1->selectRow(0);
    // Every name in full and twenty rows in sight, without a horizontal scroll.
    StringGrid1->resizeColumnsToContents();
    // Each row is the font height plus 6 pixels.
    StringGrid1->verticalHeader()->setDefaultSectionSize(StringGrid1->fontMetrics().height() + 6);
    // Minimum width is both frames plus a vertical scroll bar plus all the column widths. Minimum
    // height is 20 rows plus frames; with a 16-pixel font, that is 20 × 22 = 440 plus 2 frames.
    int width = 2 * StringGrid1->frameWidth() + StringGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int c = 0; c < StringGrid1->columnCount(); ++c)
        width += StringGrid1->columnWidth(c);
    StringGrid1->setMinimumSize(width, 20 * StringGrid1->verticalHeader()->defaultSectionSize() +
                                           2 * StringGrid1->frameWidth());
}

void TForm13::ShowRows()
{
    // The column count stays at the 4 set in the constructor; each cell is replaced by a new item.
    StringGrid1->setRowCount(static_cast<int>(rows_.size()));
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r)
        for (int c = 0; c < 4; ++c)
            StringGrid1->setItem(r, c, new QTableWidgetItem(Cp1250ToQString(rows_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])));
}

void TForm13::Sort(int column)
{
    // rows_ itself is reordered, and later choices read it by table row.
    SortSmoTableByColumn(rows_, column);
    ShowRows();
}

void TForm13::SpeedButton1Click() { Sort(0); }
void TForm13::SpeedButton2Click() { Sort(1); }
void TForm13::SpeedButton3Click() { Sort(2); }
void TForm13::SpeedButton4Click() { Sort(3); }

void TForm13::Button2Click()
{
    // currentRow is -1 when nothing is current, and the dialog then stays open.
    const int row = StringGrid1->currentRow();
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    const SmoTableRow& chosen = rows_[static_cast<std::size_t>(row)];
    // Column 2 holds the nomenclature and is stored whichever name form is passed on.
    designationPages.SelectedSmoNomenclature = chosen[2];
    if (ChooseTown)
        ChooseTown(settings.FederalSmoNamesIn ? chosen[1] : chosen[0]);
    // accept, unlike the close in Button1Click, ends the dialog as accepted.
    accept();
}

void TForm13::Button1Click() { close(); }

} // namespace zx
