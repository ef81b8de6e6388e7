/*
 * Draws a table widget's cells through a single drawing routine. A delegate converts the view's
 * item state into gd flags and hands each cell to DrawCell. DrawCell picks default colours, lets
 * OnGetCellColor adjust the format and paint, and then either draws the text itself or leaves the
 * whole cell to OnDrawCell. Row and column titles are written into ordinary cells of row 0 and
 * column 0.
 */
#include "widgets/emi_string_grid.h"

#include "widgets/gdi_line.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace zx {

namespace {

class EmiCellDelegate : public QStyledItemDelegate {
public:
    explicit EmiCellDelegate(TEmiStringGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        int state = 0;
        if (option.state & QStyle::State_Selected)
            state |= gdSelected;
        if (option.state & QStyle::State_HasFocus)
            state |= gdFocused;
        // Fixed comes from the row and column position, not from any item flag. With the defaults,
        // the cells of row 0 and column 0 are fixed.
        if (index.row() < grid_.FixedRows || index.column() < grid_.FixedCols)
            state |= gdFixed;
        // DrawCell changes the clip, font and pen, so the painter's state is restored for the next
        // cell.
        painter->save();
        grid_.DrawCell(*painter, index.column(), index.row(), option.rect, state);
        painter->restore();
    }

private:
    TEmiStringGrid& grid_;
};

int QtAlignment(TCellAlignment a)
{
    static constexpr int horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr int vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    // The remainder picks the horizontal part and the quotient picks the vertical part. For
    // example, 4 gives AlignHCenter | AlignVCenter, and 8 gives AlignRight | AlignBottom.
    return horizontal[a % 3] | vertical[a / 3];
}

} // namespace

TEmiStringGrid::TEmiStringGrid(QWidget* parent) : QTableWidget(5, 5, parent)
{
    // Headers are hidden because the titles live in the cells of row 0 and column 0.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(64);
    verticalHeader()->setDefaultSectionSize(24);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new EmiCellDelegate(*this));
}

QString TEmiStringGrid::Cells(int col, int row) const
{
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void TEmiStringGrid::SetCells(int col, int row, const QString& text)
{
    // Out-of-range writes are dropped, which lets CopyTitles pass lists longer than the grid.
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
        return;
    // A missing item is created, so a cell reads empty until it is first written.
    if (QTableWidgetItem* cell = item(row, col))
        cell->setText(text);
    else
        setItem(row, col, new QTableWidgetItem(text));
}

void TEmiStringGrid::SetRowTitles(const QStringList& titles)
{
    rowTitles_ = titles;
    CopyTitles();
}

void TEmiStringGrid::SetColTitles(const QStringList& titles)
{
    colTitles_ = titles;
    CopyTitles();
}

void TEmiStringGrid::Loaded() { CopyTitles(); }

void TEmiStringGrid::CopyTitles()
{
    // Row titles go down column 0 and column titles go across row 0. The column titles are written
    // last, so cell (0, 0) shows colTitles_[0] when both lists are set.
    if (columnCount() > 0)
        for (int i = 0; i < rowTitles_.size() && i < rowCount(); ++i)
            SetCells(0, i, rowTitles_[i]);
    if (rowCount() > 0)
        for (int i = 0; i < colTitles_.size() && i < columnCount(); ++i)
            SetCells(i, 0, colTitles_[i]);
    viewport()->update();
}

void TEmiStringGrid::SetDefaultCellsAlignment(TCellAlignment value)
{
    format_ = WithAlignment(format_, value);
    viewport()->update();
}

void TEmiStringGrid::SetDefaultMultiLineCells(bool value)
{
    format_ = WithMultiLine(format_, value);
    viewport()->update();
}

void TEmiStringGrid::DrawCell(QPainter& painter, int col, int row, const QRect& rect, int state)
{
    CellPaint paint;
    paint.font = font();
    // Fixed takes precedence over selected, so a selected title cell keeps the button-face
    // colours.
    if (state & gdFixed) {
        paint.brush = ToQColor(clBtnFace);
        paint.fontColor = ToQColor(clBtnText);
    } else if (state & gdSelected) {
        paint.brush = ToQColor(clHighlight);
        paint.fontColor = ToQColor(clWhite);
    } else {
        paint.brush = ToQColor(clWindow);
        paint.fontColor = ToQColor(clWindowText);
    }
    CellFormat format = format_;
    if (OnGetCellColor)
        OnGetCellColor(*this, row, col, state, format.alignment, format.multiLine, paint);
    // The handler's alignment and wrap choice pass through EffectiveCellFormat before they are
    // used.
    format = EffectiveCellFormat(format);
    // With DefaultDrawing off, nothing is filled or written by the grid. Without OnDrawCell the
    // cell is left undrawn.
    if (!DefaultDrawing) {
        if (OnDrawCell)
            OnDrawCell(painter, col, row, rect, state);
        return;
    }
    painter.fillRect(rect, paint.brush);
    // The text is inset by 2 pixels on each side, while the clip stays on the full cell so the
    // text cannot spill into a neighbour.
    const QRect inner = rect.adjusted(2, 2, -2, -2);
    painter.setFont(paint.font);
    painter.setPen(paint.fontColor);
    painter.setClipRect(rect);
    // No accelerator processing: an "&" in a cell is an ampersand.
    const int flags = QtAlignment(format.alignment) | (format.multiLine ? Qt::TextWordWrap : Qt::TextSingleLine);
    painter.drawText(inner, flags, Cells(col, row));
}

} // namespace zx
