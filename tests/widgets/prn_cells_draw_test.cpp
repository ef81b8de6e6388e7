/*
 * Draws onto white images and a PDF device and judges the output by the bounding box of non-white
 * pixels. The tests cover font height sign conventions, frame lines by pen width and style, text
 * alignment and wrapping inside a cell, and the order and error routing of print events. A device
 * that reports no installed printer checks that printing fails before any event runs.
 */
#include "widgets/prn_cells_draw.h"

#include "tests/support/temp_dir.h"
#include "tests/widgets/print_test_pdf.h"
#include "widgets/print_font.h"
#include "widgets/print_printer.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace zx {
namespace {

// Bounding box of the pixels that are not white.
QRect InkBox(const QImage& image)
{
    // A default QRect is empty and joining 1 × 1 rectangles grows it, so an all-white image yields
    // the empty box that the clear-pen and empty-text cases compare against.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage Blank(int w = 200, int h = 100)
{
    // An RGB32 image filled white gives every pixel exactly the QColor(Qt::white) that InkBox
    // skips.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST(PrnCellsDraw, FontHeightsFollowThePlatformConvention)
{
    QImage device = Blank();
    // A negative height sets the pixel size to the character height. A positive one sizes the
    // whole line, so the pixel size can be no larger than the height.
    for (const int height : {-40, -12, 12, 40}) {
        QFont font(QStringLiteral("Arial"));
        SetFontHeight(font, height, &device);
        const QFontMetricsF metrics(font, &device);
        if (height < 0) {
            EXPECT_EQ(font.pixelSize(), -height);  // the character height
        } else {
            EXPECT_LE(font.pixelSize(), height);
            EXPECT_NEAR(metrics.height(), height, 2.0) << "the whole line, leading included";
        }
    }
    // A height of zero leaves the font's existing 17-pixel size in place.
    QFont unchanged(QStringLiteral("Arial"));
    unchanged.setPixelSize(17);
    SetFontHeight(unchanged, 0, &device);
    EXPECT_EQ(unchanged.pixelSize(), 17);
}

TEST(PrnCellsDraw, FrameLines)
{
    struct Case {
        CellFrame frame;
        bool vertical;
        QRect ink;  // inclusive pixels
    } const cases[] = {
        // A solid pen of width 5 fills a band 2 + 1 pixels around the line.
        {{clBlack, 5, PenStyle::psSolid}, false, QRect(QPoint(7, 17), QPoint(112, 22))},
        {{clBlack, 5, PenStyle::psSolid}, true, QRect(QPoint(7, 17), QPoint(12, 122))},
        {{clBlack, 1, PenStyle::psSolid}, false, QRect(QPoint(9, 19), QPoint(110, 20))},
        // Other styles draw a plain line without its end point.
        {{clBlack, 1, PenStyle::psDash}, false, QRect(QPoint(10, 20), QPoint(49, 20))},
        {{clBlack, 1, PenStyle::psClear}, false, QRect()},
    };
    // Each case paints a fresh 200 × 200 image, and the inner block ends the QPainter before
    // InkBox reads the pixels. The dash case passes 40 instead of 100, so its ink must end by x =
    // 49.
    for (const Case& c : cases) {
        QImage image = Blank(200, 200);
        {
            QPainter painter(&image);
            SetCanvasPen(painter, c.frame);
            DrawFrameLine(painter, 10, 20, c.frame.Style == PenStyle::psDash ? 40 : 100, c.vertical);
        }
        const QRect ink = InkBox(image);
        // Where the gaps fall depends on the dash pattern, so only the start, the single row 20
        // and an upper bound on the end are compared.
        if (c.frame.Style == PenStyle::psDash) {
            // Dashes leave gaps; the extent is what matters.
            EXPECT_EQ(ink.left(), c.ink.left());
            EXPECT_LE(ink.right(), c.ink.right());
            EXPECT_EQ(ink.top(), 20);
            EXPECT_EQ(ink.bottom(), 20);
        } else {
            EXPECT_EQ(ink, c.ink) << c.frame.Width << " vertical " << c.vertical;
        }
    }
}

TEST(PrnCellsDraw, CellTextAlignment)
{
    // Horizontal codes 0, 1 and 2 are checked as left, right and centred, and vertical codes 0, 2
    // and 1 as top, bottom and centred. Edge alignment must leave a gap under 12 pixels, while
    // centring allows a difference of 6 or 8 pixels between opposite gaps.
    const QRect cell(20, 10, 160, 80);
    CellFont font;
    struct Case {
        int horz, vert;
    } const cases[] = {{0, 0}, {1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 0}};
    for (const Case& c : cases) {
        QImage image = Blank();
        {
            QPainter painter(&image);
            SetCanvasFont(painter, font, -16);
            DrawCellText(painter, QStringLiteral("Bod 12"), cell, true, c.vert, c.horz);
        }
        const QRect ink = InkBox(image);
        // An empty box means nothing was rendered, so the test stops here rather than report gaps
        // measured from nothing.
        ASSERT_FALSE(ink.isEmpty()) << "no text drawn; is a font installed?";
        EXPECT_TRUE(cell.contains(ink));
        const int leftGap = ink.left() - cell.left(), rightGap = cell.right() - ink.right();
        const int topGap = ink.top() - cell.top(), bottomGap = cell.bottom() - ink.bottom();
        const std::string where = std::to_string(c.horz) + "/" + std::to_string(c.vert);
        if (c.horz == 0) {
            EXPECT_LT(leftGap, 12) << where;
        }
        if (c.horz == 1) {
            EXPECT_LT(rightGap, 12) << where;
        }
        if (c.horz == 2) {
            EXPECT_NEAR(leftGap, rightGap, 6) << where;
        }
        if (c.vert == 0) {
            EXPECT_LT(topGap, 12) << where;
        }
        if (c.vert == 2) {
            EXPECT_LT(bottomGap, 12) << where;
        }
        if (c.vert == 1) {
            EXPECT_NEAR(topGap, bottomGap, 8) << where;
        }
    }
}

TEST(PrnCellsDraw, LongTextWrapsAndStaysInItsCell)
{
    // At −12 one line is about 12 pixels tall, so ink taller than 14 in the 60 × 30 cell shows the
    // text broke onto another line.
    const QRect cell(20, 10, 60, 30);
    QImage image = Blank();
    {
        QPainter painter(&image);
        SetCanvasFont(painter, CellFont{}, -12);
        DrawCellText(painter, QStringLiteral("Souřadnice bodu v systému S-JTSK"), cell, true, 0, 0);
    }
    const QRect ink = InkBox(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(cell.contains(ink)) << "clipped to the cell";
    EXPECT_GT(ink.height(), 14) << "wrapped onto a second line";

    // An empty string must leave the image white even with wrapping on and non-zero alignments.
    QImage untouched = Blank();
    {
        QPainter painter(&untouched);
        DrawCellText(painter, QString(), cell, true, 1, 2);
    }
    EXPECT_TRUE(InkBox(untouched).isEmpty());
}

// Reports no installed printer and throws if asked for its QPrinter, so any path that reaches the
// device past the installation check fails the test.
class NoPrinter : public PrinterDevice {
public:
    bool Installed() const override { return false; }
    QPrinter& Printer() override { throw std::logic_error("no printer to use"); }
};

TEST(PrnCellsDraw, PrintsOnePageWithEventsInOrder)
{
    test::TempDir dir;
    const QString pdfName = QString::fromStdString(dir.file("cells.pdf").string());
    PdfPrinterDevice pdf(pdfName, 300);
    TPrnCells cells;
    std::vector<std::string> events, reported;
    // BeforePrint records itself and then throws. The expected lists show that the error goes to
    // HandleException and that DuringPrint and AfterPrint still run in order.
    cells.BeforePrint = [&] {
        events.push_back("before");
        throw std::runtime_error("before failed");
    };
    cells.DuringPrint = [&] { events.push_back("during"); };
    cells.AfterPrint = [&] { events.push_back("after"); };
    cells.HandleException = [&](const std::exception& e) { reported.push_back(e.what()); };

    // Builds a header cell and a grid of three columns and two rows of 1, where −2 repeats the
    // next height. The grid gets an outline frame from mask 16 and texts in its first row, and the
    // PDF must come out as one page.
    cells.SetFont("Arial", clBlack, -0.4f, FontStyles(FontStyles::Bold));
    cells.AddCell("Head", 1, 1, 19, 1);
    cells.SetCellTexts({"PROTOKOL PŘEVODU"});
    cells.AddCell("Grid", 1, 2.5f, 19, 2);
    cells.SplitCell("Grid", ColumnWidths{4.5f, 4.6f, 4.6f}, RowHeights{-2, 1});
    cells.SetFrame(16, clBlack, PenStyle::psSolid, 5);
    cells.SelectCells("GridR1*");
    cells.SetCellTexts({"Y", "X", "H"});
    PrintCells(cells, pdf, "Protokol");

    EXPECT_EQ(events, (std::vector<std::string>{"before", "during", "after"}));
    EXPECT_EQ(reported, (std::vector<std::string>{"before failed"}));
    const std::vector<QSizeF> pages = test::PdfPageSizes(pdfName);
    ASSERT_EQ(pages.size(), 1u);
}

TEST(PrnCellsDraw, NoPrinterIsReported)
{
    // PrintCells must throw EPrinterError without ever calling BeforePrint, and MetricsOf fails
    // the same way for a device that is not installed.
    NoPrinter none;
    TPrnCells cells;
    bool before = false;
    cells.BeforePrint = [&] { before = true; };
    cells.AddCell("A", 0, 0, 1, 1);
    EXPECT_THROW(PrintCells(cells, none, "x"), EPrinterError);
    EXPECT_THROW(MetricsOf(none), EPrinterError);
    EXPECT_FALSE(before);
}

} // namespace
} // namespace zx
