#pragma once

#include "widgets/grid_logic.h"

#include <QBrush>
#include <QFont>
#include <QStringList>
#include <QTableWidget>

#include <functional>

namespace zx {

// State of a cell as the colour handler sees it.
enum TGridDrawState { gdSelected = 1, gdFocused = 2, gdFixed = 4 };

// The cell's brush and font (with its colour) that the handler may change.
struct CellPaint {
    QBrush brush;
    QFont font;
    QColor fontColor;
};

// String grid with row and column titles, a nine-way cell alignment with
// optional word wrap, and a handler that colours each cell before it is drawn.
// Row 0 and column 0 are ordinary cells, fixed by default, as in the grids the
// windows were laid out with.
class TEmiStringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TEmiStringGrid(QWidget* parent = nullptr);

    int ColCount() const { return columnCount(); }
    void SetColCount(int value) { setColumnCount(value); }
    int RowCount() const { return rowCount(); }
    void SetRowCount(int value) { setRowCount(value); }
    int FixedCols = 1;
    int FixedRows = 1;
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);

    const QStringList& RowTitles() const { return rowTitles_; }
    void SetRowTitles(const QStringList& titles);
    const QStringList& ColTitles() const { return colTitles_; }
    void SetColTitles(const QStringList& titles);
    // After the grid's cells were filled as stored: the titles are copied again.
    void Loaded();

    TCellAlignment DefaultCellsAlignment() const { return format_.alignment; }
    void SetDefaultCellsAlignment(TCellAlignment value);
    bool DefaultMultiLineCells() const { return format_.multiLine; }
    void SetDefaultMultiLineCells(bool value);
    bool DefaultDrawing = true;

    std::function<void(TEmiStringGrid& sender, int row, int col, int state, TCellAlignment& alignment, bool& multiLine,
                       CellPaint& paint)>
        OnGetCellColor;
    // The inherited per-cell drawing, raised only while DefaultDrawing is off.
    std::function<void(QPainter& painter, int col, int row, const QRect& rect, int state)> OnDrawCell;

    // Draws one cell as the grid does (public so that a window can print it).
    void DrawCell(QPainter& painter, int col, int row, const QRect& rect, int state);

private:
    void CopyTitles();

    QStringList rowTitles_;
    QStringList colTitles_;
    CellFormat format_;
};

} // namespace zx
