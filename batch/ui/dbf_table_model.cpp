/*
 * Presents a DbfTable as a flat Qt table model. It shows one row per record and one column per
 * field, and nothing while no table is set. FitDbfColumns caps the widths of a grid sized to its
 * contents.
 */
#include "batch/ui/dbf_table_model.h"

#include "platform/text_qt.h"

#include <QTableView>

#include <algorithm>

namespace zx {

void DbfTableModel::SetTable(const DbfTable* table)
{
    // The reset surrounds the pointer swap, so attached views drop any rows they cached from the
    // old table.
    beginResetModel();
    table_ = table;
    endResetModel();
}

int DbfTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent has no children, which keeps the model flat.
    return parent.isValid() || !table_ ? 0 : table_->RecordCount();
}

int DbfTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !table_ ? 0 : table_->FieldCount();
}

QVariant DbfTableModel::data(const QModelIndex& index, int role) const
{
    if (!table_ || !index.isValid() || role != Qt::DisplayRole)
        return {};
    // The stored values are CP1250 bytes, converted for display.
    return Cp1250ToQString(table_->ValueAt(index.row(), index.column()));
}

QVariant DbfTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!table_ || role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return Cp1250ToQString(table_->FieldName(section));
    // The row headers show record numbers counted from 1.
    return section + 1;
}

void FitDbfColumns(QTableView& grid)
{
    constexpr int kWidestColumn = 450;
    // Sizes every column to its contents first, then caps each one at 450 pixels.
    grid.resizeColumnsToContents();
    for (int column = 0; column < grid.model()->columnCount(); ++column)
        grid.setColumnWidth(column, std::min(grid.columnWidth(column), kWidestColumn));
}

} // namespace zx
