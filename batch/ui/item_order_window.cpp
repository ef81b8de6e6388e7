/*
 * Shows and edits the order of output items held in conversionParams.OutputItemOrder. Rows
 * 1..kOutputItemCount show the position, a colour swatch for the item's output switch, and the
 * item's name. A drag of a row header is undone at once. The move is applied to the order instead,
 * and the grid is refilled. The arrow button moves the selected items to the front. The grid is
 * refilled on every show, so it follows changes made elsewhere.
 */
#include "batch/ui/item_order_window.h"

#include "batch/conversion_params.h"
#include "platform/text_qt.h"
#include "widgets/emi_string_grid.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zx {

using namespace Qt::StringLiterals;

TForm26::TForm26(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u" Pořadí položek ve výstupu"_s);
    EmiStringGrid1 = new TEmiStringGrid;
    EmiStringGrid1->SetColCount(3);
    // Items use rows 1..kOutputItemCount, so a row number equals the position in OutputItemOrder.
    EmiStringGrid1->SetRowCount(kOutputItemCount + 1);
    EmiStringGrid1->SetColTitles({u"pořadí"_s, QString(), u"položka"_s});
    EmiStringGrid1->setColumnWidth(0, 50);
    EmiStringGrid1->setColumnWidth(1, 15);
    // The item column as wide as the longest item's name.
    int widest = 0;
    for (int item = 1; item <= kOutputItemCount; ++item)
        widest = std::max(widest, EmiStringGrid1->fontMetrics().horizontalAdvance(
                                      Cp1250ToQString(OutputItemNames[static_cast<std::size_t>(item)])));
    // The item column is never narrower than 178 pixels.
    EmiStringGrid1->setColumnWidth(2, std::max(178, widest + 12));
    EmiStringGrid1->setMinimumSize(102 + EmiStringGrid1->columnWidth(2), 420);
    EmiStringGrid1->verticalHeader()->setSectionsMovable(true);
    // Only column 1 is coloured: green when the item at that position has its output switch on,
    // red when it is off.
    EmiStringGrid1->OnGetCellColor = [](TEmiStringGrid&, int row, int col, int, TCellAlignment&, bool&, CellPaint& paint) {
        if (col != 1 || row < 1 || row > kOutputItemCount)
            return;
        const int item = conversionParams.OutputItemOrder[static_cast<std::size_t>(row)];
        paint.brush = conversionParams.OutputValueSwitches[static_cast<std::size_t>(item)] ? QColor(212, 246, 141)
                                                                                           : QColor(255, 0, 0);
    };
    SpeedButton1 = new QToolButton;
    SpeedButton1->setText(u"▲"_s);
    SpeedButton1->setToolTip(u"přesun vybraných na začátek"_s);
    Button1 = new QPushButton(u"OK"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SpeedButton1, 0, Qt::AlignLeft);
    layout->addWidget(EmiStringGrid1);
    layout->addWidget(Button1, 0, Qt::AlignRight);
    connect(EmiStringGrid1->verticalHeader(), &QHeaderView::sectionMoved, this,
            [this](int, int oldVisual, int newVisual) { RowMoved(oldVisual, newVisual); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm26::showEvent(QShowEvent* event)
{
    // Refilled before each showing, so the grid matches the current parameters.
    FillOutputOrderGrid();
    QDialog::showEvent(event);
}

void TForm26::FillOutputOrderGrid()
{
    for (int k = 1; k <= kOutputItemCount; ++k) {
        const int item = conversionParams.OutputItemOrder[static_cast<std::size_t>(k)];
        EmiStringGrid1->SetCells(0, k, QString::number(k));
        EmiStringGrid1->SetCells(2, k, Cp1250ToQString(OutputItemNames[static_cast<std::size_t>(item)]));
    }
    EmiStringGrid1->viewport()->update();
}

void TForm26::RowMoved(int from, int to)
{
    // The grid keeps its rows in place; the order changes and the rows are refilled.
    {
        const QSignalBlocker blocker(EmiStringGrid1->verticalHeader());
        // Blocking the header's signals keeps this restoring move from calling RowMoved again.
        EmiStringGrid1->verticalHeader()->moveSection(to, from);
    }
    // A move that involves row 0 leaves the order unchanged, but the grid is still refilled.
    if (from >= 1 && to >= 1)
        MoveOutputItem(conversionParams.OutputItemOrder, from, to);
    FillOutputOrderGrid();
}

void TForm26::SpeedButton1Click()
{
    MoveSelectedOutputItemsFirst(conversionParams);
    FillOutputOrderGrid();
}

} // namespace zx
