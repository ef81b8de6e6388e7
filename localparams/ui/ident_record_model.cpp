/*
 * Serves the records to a QTableView. Each cell's text comes from IdentGridText; cells are centred
 * in black, column 0 is bold, and rows whose Usable flag is false get a red background. SetRecords
 * replaces the whole list inside a model reset, while SetRecord replaces one row and signals all
 * of its columns as changed.
 */
#include "localparams/ui/ident_record_model.h"

#include "localparams/ident_point_edits.h"
#include "platform/text_qt.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace zx {

void IdentRecordModel::SetRecords(std::vector<IdentBinRecord> records)
{
    beginResetModel();
    records_ = std::move(records);
    endResetModel();
}

void IdentRecordModel::SetRecord(int n, const IdentBinRecord& record)
{
    // n must lie between 1 and the row count; row n is stored at index n - 1.
    records_[static_cast<std::size_t>(n - 1)] = record;
    // All kIdentGridColumns cells of the row are signalled, since one record supplies every
    // column's text.
    emit dataChanged(index(n - 1, 0), index(n - 1, kIdentGridColumns - 1));
}

int IdentRecordModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

int IdentRecordModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kIdentGridColumns; }

QVariant IdentRecordModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const IdentBinRecord& r = records_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return Cp1250ToQString(IdentGridText(r, index.column()));
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::FontRole:
        if (index.column() == 0) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::BackgroundRole:
        // A cancelled point stands out in red.
        return r.Usable ? QBrush(Qt::white) : QBrush(QColor(255, 0, 0));
    case Qt::ForegroundRole:
        return QBrush(Qt::black);
    default:
        return {};
    }
}

QVariant IdentRecordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < kIdentGridColumns ? Cp1250ToQString(IdentGridTitles()[static_cast<std::size_t>(section)])
                                           : QVariant();
    // Vertical headers count from 1, matching the 1-based numbers that Record and SetRecord take.
    return section + 1;
}

} // namespace zx
