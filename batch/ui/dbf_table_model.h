#pragma once

// A dBase table as the data grids show it: one row per record, one column per
// field, the field names as column titles.  The model reads through the one
// dBase access and keeps no copy of the table.

#include "batch/dbf_table.h"

#include <QAbstractTableModel>

class QTableView;

namespace zx {

class DbfTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DbfTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Shows the table (nullptr: nothing); call again after its texts changed coding.
    void SetTable(const DbfTable* table);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const DbfTable* table_ = nullptr;
};

// The grid's columns as wide as their titles and values (the first thousand
// records), none wider than a third of a laptop screen.
void FitDbfColumns(QTableView& grid);

} // namespace zx
