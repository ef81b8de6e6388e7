#pragma once

// The identical-point records as a table: one row per record in file order,
// the texts formatted when a row is painted, so that a database of tens of
// thousands of points loads without an item per cell.

#include "core/ident_bin.h"

#include <QAbstractTableModel>

#include <vector>

namespace zx {

class IdentRecordModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetRecords(std::vector<IdentBinRecord> records);
    const std::vector<IdentBinRecord>& Records() const { return records_; }
    // Record of grid row n (1-based, as the file numbers them).
    const IdentBinRecord& Record(int n) const { return records_[static_cast<std::size_t>(n - 1)]; }
    void SetRecord(int n, const IdentBinRecord& record);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<IdentBinRecord> records_;
};

} // namespace zx
