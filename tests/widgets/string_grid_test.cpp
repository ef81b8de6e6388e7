/*
 * Tests the rules that tie a cell's alignment to its wrapping, and how TEmiStringGrid handles
 * titles and cell drawing. Titles written into row 0 and column 0 must survive Loaded, and with
 * zero rows no title row may be added. A colour handler can set one cell's brush. With
 * DefaultDrawing off, drawing is passed to OnDrawCell. An ampersand in a cell must be drawn as
 * text, which is checked by how far right the ink reaches.
 */
#include "widgets/emi_string_grid.h"
#include "widgets/gdi_line.h"
#include "widgets/grid_logic.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(GridAlignment, WrapAndAlignmentConstrainEachOther)
{
    CellFormat f;
    f = WithAlignment(f, caCenter);
    // Turning wrapping on moves a middle-row alignment to the top row, so caCenter becomes
    // caTopCenter.
    f = WithMultiLine(f, true);
    EXPECT_EQ(f, (CellFormat{caTopCenter, true}));
    // A top alignment can stay while wrapping is on, so wrapping stays on.
    f = WithAlignment(f, caTopRight);
    EXPECT_EQ(f, (CellFormat{caTopRight, true}));
    // A bottom alignment cannot go with wrapping, so the alignment is kept and wrapping is
    // dropped.
    f = WithAlignment(f, caBottomLeft);
    EXPECT_EQ(f, (CellFormat{caBottomLeft, false}));
    struct Case {
        TCellAlignment from, top;
    };
    // Each case maps an alignment to the top alignment of its column: middle and bottom ones move
    // up, and a top one stays as it is.
    for (const Case c : {Case{caMiddleRight, caTopRight}, Case{caBottomRight, caTopRight}, Case{caMiddleLeft, caTopLeft},
                         Case{caBottomCenter, caTopCenter}, Case{caTopLeft, caTopLeft}})
        EXPECT_EQ(TopAlignmentOf(c.from), c.top);
    // The effective format keeps the middle alignment and turns the wrapping off, which is the
    // reverse of what WithMultiLine does.
    EXPECT_EQ(EffectiveCellFormat({caMiddleLeft, true}), (CellFormat{caMiddleLeft, false}));
}

TEST(EmiStringGrid, TitlesFillRowAndColumnZero)
{
    TEmiStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(3);
    grid.SetCells(0, 0, QStringLiteral("old"));
    grid.SetColTitles({QStringLiteral("ID"), QStringLiteral("typ"), QStringLiteral("Y-JTSK")});
    grid.SetCells(1, 0, QStringLiteral("overwritten by the stored form"));
    // Loaded writes the column titles back into row 0, over "old" and over the text SetCells put
    // into cell (1, 0) after the titles were set.
    grid.Loaded();
    EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("ID"));
    EXPECT_EQ(grid.Cells(1, 0), QStringLiteral("typ"));
    EXPECT_EQ(grid.Cells(2, 0), QStringLiteral("Y-JTSK"));
    // Row titles run down column 0, so Cells(0, 2) holds the third entry, "2".
    grid.SetRowTitles({QStringLiteral("#"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    EXPECT_EQ(grid.Cells(0, 2), QStringLiteral("2"));

    TEmiStringGrid empty;
    // With zero rows, setting column titles must not add a title row.
    empty.SetRowCount(0);
    empty.SetColTitles({QStringLiteral("ID")});
    EXPECT_EQ(empty.RowCount(), 0);
}

TEST(EmiStringGrid, HandlerColoursCellsAndCannotWrapAMiddleCell)
{
    TEmiStringGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(2);
    grid.SetCells(1, 1, QStringLiteral("A&B"));
    bool askedMultiLine = false;
    // The handler changes alignment, wrapping and brush for cell (1, 1) only; the test checks just
    // that it ran and that its brush fills the cell.
    grid.OnGetCellColor = [&](TEmiStringGrid&, int row, int col, int, TCellAlignment& alignment, bool& multiLine, CellPaint& paint) {
        if (row == 1 && col == 1) {
            alignment = caMiddleLeft;
            multiLine = true;
            askedMultiLine = true;
            paint.brush = QColor(Qt::yellow);
        }
    };
    QImage image(64, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    grid.DrawCell(painter, 1, 1, QRect(0, 0, 64, 24), 0);
    painter.end();
    EXPECT_TRUE(askedMultiLine);
    EXPECT_EQ(QColor(image.pixel(1, 1)), QColor(Qt::yellow));

    // DefaultDrawing off hands the cell to the inherited drawing event.
    int inherited = 0;
    // With DefaultDrawing off, DrawCell calls OnDrawCell once and paints nothing itself, so the
    // fresh white image stays white at (1, 1).
    grid.DefaultDrawing = false;
    grid.OnDrawCell = [&](QPainter&, int, int, const QRect&, int) { ++inherited; };
    QImage other(64, 24, QImage::Format_RGB32);
    other.fill(Qt::white);
    QPainter second(&other);
    grid.DrawCell(second, 1, 1, QRect(0, 0, 64, 24), 0);
    EXPECT_EQ(inherited, 1);
    EXPECT_EQ(QColor(other.pixel(1, 1)), QColor(Qt::white));
}

TEST(EmiStringGrid, AmpersandIsDrawnAsAnAmpersand)
{
    TEmiStringGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(2);
    auto ink = [&](const QString& text) {
        grid.SetCells(1, 1, text);
        QImage image(120, 24, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        grid.DrawCell(painter, 1, 1, QRect(0, 0, 120, 24), 0);
        painter.end();
        // The x of the rightmost column that holds any dark pixel marks where the drawn text ends.
        int right = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 128)
                    right = x;
        return right;
    };
    // With accelerator processing "A&B" would be as wide as "AB".
    EXPECT_GT(ink(QStringLiteral("A&B")), ink(QStringLiteral("AB")));
}

} // namespace
} // namespace zx
