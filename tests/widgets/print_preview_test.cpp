/*
 * Exercises the print preview parts: TMetaFileList keeping recorded pages in memory or in a
 * temporary file, PlayPage replaying a page onto any device, TPaperPreview drawing one sheet with
 * border and shadow, and TPrintPreview recording, showing, zooming, scrolling and printing. The
 * fixture gives each preview a 600 dpi PdfPrinterDevice writing into a temporary folder, and
 * PdfPageSizes reads the printed file back. Recording runs BeginDoc, drawing on Canvas, NewPage
 * for every further page, then EndDoc. Only after that are the pages shown on the sheet or
 * printed. Page coordinates are in the preview's units, by default hundredths of a millimetre, so
 * A4 is 21000 by 29700.
 */
#include "widgets/print_preview.h"

#include "tests/support/temp_dir.h"
#include "tests/widgets/print_test_pdf.h"
#include "widgets/gdi_line.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace zx {
namespace {

QPicture PageWithRect(const QRect& rect, const QColor& color)
{
    QPicture picture;
    QPainter painter(&picture);
    painter.fillRect(rect, color);
    return picture;
}

// Replays a page onto a white 40 by 40 image so colours can be probed; page i has its 10 by 10
// square at x = 10 * i.
QImage Played(const QPicture& picture)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, picture);
    return image;
}

TEST(PrintMetaFileList, StoresPagesInMemoryAndInATemporaryFile)
{
    TMetaFileList list;
    int changes = 0;
    list.OnChange = [&] { ++changes; };
    const QColor colors[] = {Qt::red, Qt::green, Qt::blue};
    // Add returns the new page's index counting from 0, and each Add calls OnChange once.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.Add(PageWithRect(QRect(i * 10, 0, 10, 10), colors[i])), i);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(list.Count(), 3);
    // An index outside 0..Count-1 gives a null picture.
    EXPECT_TRUE(list.GetMetafile(-1).isNull());
    EXPECT_TRUE(list.GetMetafile(3).isNull());

    // Each page must show its own colour in its square and white in the next page's square, which
    // catches pages that were swapped or merged.
    auto expectPages = [&] {
        for (int i = 0; i < 3; ++i) {
            const QImage image = Played(list.GetMetafile(i));
            EXPECT_EQ(image.pixelColor(i * 10 + 5, 5), colors[i]) << "page " << i;
            EXPECT_EQ(image.pixelColor(((i + 1) % 3) * 10 + 5, 5), QColor(Qt::white)) << "page " << i;
        }
    };
    expectPages();

    // Moving to a temporary file keeps the pages already stored; the file's name begins with TMP
    // and the file exists while the list uses it.
    list.SetUseTempFile(true);
    const QString name = list.TempFileName();
    ASSERT_FALSE(name.isEmpty());
    EXPECT_TRUE(QFile::exists(name));
    EXPECT_TRUE(name.section('/', -1).startsWith(QStringLiteral("TMP")));
    expectPages();
    list.Add(PageWithRect(QRect(0, 20, 10, 10), Qt::black));
    EXPECT_EQ(Played(list.GetMetafile(3)).pixelColor(5, 25), QColor(Qt::black));

    // Leaving the file brings the pages back into memory, deletes the file and empties the name.
    list.SetUseTempFile(false);
    EXPECT_FALSE(QFile::exists(name));
    EXPECT_TRUE(list.TempFileName().isEmpty());
    expectPages();

    list.SetUseTempFile(true);
    const QString second = list.TempFileName();
    list.Clear();
    EXPECT_FALSE(QFile::exists(second));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.GetMetafile(0).isNull());
}

TEST(PrintPlayPage, SameDrawingOnDevicesOfAnyResolution)
{
    // A page of 10 x 20 cm recorded for a 600 dpi device, with a block at
    // 1..6 cm across and 2..4 cm down.
    const QSize recorded(2362, 4724);
    QPicture page;
    {
        QPainter painter(&page);
        // The window makes one logical unit a thousandth of a centimetre, so the block is the 1..6
        // by 2..4 cm of the page; the viewport is the page at 600 dpi (10 / 2.54 * 600 = 2362.2).
        painter.setWindow(0, 0, 10000, 20000);
        painter.setViewport(0, 0, recorded.width(), recorded.height());
        painter.fillRect(QRect(1000, 2000, 5000, 2000), Qt::black);
    }
    // Only the target's stated resolution changes between runs. At 20 pixels a centimetre the
    // block must cover x 20..120 and y 40..80 each time.
    for (const int dpi : {96, 300, 600}) {
        QImage target(200, 400, QImage::Format_RGB32);
        target.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
        target.setDotsPerMeterY(static_cast<int>(dpi / 0.0254));
        target.fill(Qt::white);
        {
            QPainter painter(&target);
            PlayPage(painter, page, recorded, QRectF(0, 0, 200, 400));  // 20 pixels a centimetre
        }
        // The probes lie just inside the block's top-left and bottom-right corners, then just to
        // its right and just below it.
        EXPECT_EQ(target.pixelColor(21, 41), QColor(Qt::black)) << dpi;
        EXPECT_EQ(target.pixelColor(118, 78), QColor(Qt::black)) << dpi;
        EXPECT_EQ(target.pixelColor(122, 60), QColor(Qt::white)) << dpi;
        EXPECT_EQ(target.pixelColor(60, 82), QColor(Qt::white)) << dpi;
    }
}

TEST(PrintPaperPreview, SheetSizeAndPainting)
{
    TPaperPreview sheet;
    // A fresh sheet is 110 by 153. With paper width 100 it becomes 105 wide, so the sheet adds 5
    // pixels to the paper.
    EXPECT_EQ(sheet.size(), QSize(110, 153));
    sheet.SetPaperWidth(100);
    EXPECT_EQ(sheet.width(), 105);
    EXPECT_EQ(sheet.PaperWidth(), 100);
    // The paper sits inside a one-pixel border from (1, 1), so its last column is 100 and the
    // border takes column 101.
    EXPECT_EQ(sheet.GetPaperRect(), QRect(1, 1, 100, 148));

    sheet.SetColor(clGray);
    QRect painted;
    // OnPaint gets the paper rect; the 5 pixel overshoot drawn here must not reach border or
    // shadow.
    sheet.OnPaint = [&](QPainter& canvas, const QRect& page) {
        painted = page;
        canvas.fillRect(page.adjusted(-5, -5, 5, 5), Qt::red);  // clipped to the paper
    };
    const QImage image = sheet.grab().toImage();
    EXPECT_EQ(painted, sheet.GetPaperRect());
    // The shadow fills the columns right of the border and the rows below it, but starts one pixel
    // in, so the top-right and bottom-left corners keep the colour given to SetColor.
    struct Probe {
        int x, y;
        QColor color;
    } const probes[] = {
        {0, 0, Qt::black},                    // border
        {103, 50, ToQColor(clBtnShadow)},     // shadow right of the sheet
        {50, 152, ToQColor(clBtnShadow)},     // and below it
        {104, 1, ToQColor(clGray)},           // corner beside the shadow's start
        {1, 151, ToQColor(clGray)},
        {50, 50, Qt::red},                    // the page content
        {101, 50, Qt::black},                 // border not painted over
    };
    for (const Probe& p : probes)
        EXPECT_EQ(image.pixelColor(p.x, p.y), p.color) << p.x << "," << p.y;
}

TEST(PrintPaperPreview, OptionsAssignNotifiesEachChange)
{
    TPaperPreviewOptions options, source;
    source.SetShadowWidth(0);
    source.SetBorderColor(clRed);
    int changes = 0;
    options.OnChange = [&] { ++changes; };
    // Assign notifies once per property that differs: shadow width and border colour give two
    // calls, and a repeat with equal values gives none.
    options.Assign(source);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(options.ShadowWidth(), 0);
    EXPECT_EQ(options.BorderColor(), clRed);
    options.Assign(source);
    EXPECT_EQ(changes, 2);
}

// A machine without any printer.
class NoPrinter : public PrinterDevice {
public:
    bool Installed() const override { return false; }
    // Returns a real QPrinter so a stray call only fails the test instead of crashing it.
    QPrinter& Printer() override
    {
        ADD_FAILURE() << "the printer was used although none is installed";
        return printer_;
    }

private:
    QPrinter printer_;
};

class PrintPreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pdf = std::make_unique<PdfPrinterDevice>(QString::fromStdString(dir.file("out.pdf").string()), 600);
        preview = std::make_unique<TPrintPreview>(nullptr, pdf.get());
        // Without a frame the viewport gets the widget's full size, which the sheet sizes in the
        // zoom test rely on.
        preview->setFrameShape(QFrame::NoFrame);
    }

    QString PdfName() const { return QString::fromStdString(dir.file("out.pdf").string()); }

    // Records pages, each with a black block at its own place.
    void Record(int pages)
    {
        preview->BeginDoc();
        for (int i = 0; i < pages; ++i) {
            // BeginDoc already opens the first page, so NewPage comes only from the second page
            // on.
            if (i > 0)
                preview->NewPage();
            // Each block is 5 by 5 cm at 1 cm down, starting 1 cm from the left and moving 2 cm
            // right per page.
            preview->Canvas()->fillRect(QRect(1000 + i * 2000, 1000, 5000, 5000), Qt::black);
        }
        preview->EndDoc();
    }

    void Wheel(int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPointF inside(10, 10);
        // The angle delta goes in y, where 120 is one notch. Like any scroll area, the preview
        // takes wheel input on its viewport.
        QWheelEvent event(inside, preview->mapToGlobal(inside), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(preview->viewport(), &event);
    }

    test::TempDir dir;
    std::unique_ptr<PdfPrinterDevice> pdf;
    std::unique_ptr<TPrintPreview> preview;
};

TEST_F(PrintPreviewTest, PaperSizeUnitsAndOrientation)
{
    // At 600 dpi the 210 by 297 mm of A4 come to 4961 by 7016 device pixels (210 / 25.4 * 600 =
    // 4960.6).
    EXPECT_EQ(preview->PaperType(), TPaperType::pA4);
    EXPECT_EQ(preview->PaperWidth(), 21000);
    EXPECT_EQ(preview->PaperHeight(), 29700);
    EXPECT_EQ(preview->DevicePageWidth(), 4961);
    EXPECT_EQ(preview->DevicePageHeight(), 7016);
    preview->SetOrientation(TPrinterOrientation::poLandscape);
    EXPECT_EQ(preview->PaperWidth(), 29700);
    EXPECT_EQ(preview->PaperHeight(), 21000);
    // Tenths of a millimetre rescale the stored size, 29700 becoming 2970.
    preview->SetUnits(TUnits::mmLoMetric);
    EXPECT_EQ(preview->PaperWidth(), 2970);
    EXPECT_EQ(preview->PaperHeight(), 2100);
    EXPECT_EQ(preview->FontHeight, -26);

    struct Case {
        int value, expected;
    } const sizes[] = {{0, 1}, {-5, 1}, {40000, 32767}, {1234, 1234}};
    // Sizes are clamped to 1..32767, and setting either side makes the type custom and leaves the
    // other side alone. A5 is set again before each step so every case starts from a standard
    // paper.
    for (const Case& c : sizes) {
        preview->SetPaperType(TPaperType::pA5);
        preview->SetPaperWidth(c.value);
        EXPECT_EQ(preview->PaperWidth(), c.expected);
        EXPECT_EQ(preview->PaperType(), TPaperType::pCustom);
        preview->SetPaperType(TPaperType::pA5);
        const int width = preview->PaperWidth();
        preview->SetPaperHeight(c.value);
        EXPECT_EQ(preview->PaperHeight(), c.expected);
        EXPECT_EQ(preview->PaperWidth(), width);
        EXPECT_EQ(preview->PaperType(), TPaperType::pCustom);
    }
    // Letter is 279.4 by 215.9 mm, and the landscape orientation carries over the change of type.
    preview->SetPaperType(TPaperType::pLetter);  // landscape, in tenths of a millimetre
    EXPECT_EQ(preview->PaperWidth(), 2794);
    EXPECT_EQ(preview->PaperHeight(), 2159);

    EXPECT_EQ(preview->ConvertUnits(2100, TUnits::mmLoMetric, TUnits::mmHiMetric), 21000);
    // Conversion truncates: 25 hundredths are 2.5 tenths, giving 2.
    EXPECT_EQ(preview->ConvertUnits(25, TUnits::mmHiMetric, TUnits::mmLoMetric), 2);
    // 1000 thousandths of an inch make one inch, which is 1440 twips.
    EXPECT_EQ(preview->ConvertUnits(1000, TUnits::mmHiEnglish, TUnits::mmTWIPS), 1440);
}

TEST_F(PrintPreviewTest, PaperIsFixedWhileRecording)
{
    // Between BeginDoc and EndDoc, changes to paper type, orientation and size are ignored, so all
    // pages of a document share one paper.
    preview->BeginDoc();
    preview->SetPaperType(TPaperType::pA3);
    preview->SetOrientation(TPrinterOrientation::poLandscape);
    preview->SetPaperWidth(100);
    preview->EndDoc();
    EXPECT_EQ(preview->PaperType(), TPaperType::pA4);
    EXPECT_EQ(preview->PaperWidth(), 21000);
    EXPECT_EQ(preview->Orientation(), TPrinterOrientation::poPortrait);
}

TEST_F(PrintPreviewTest, ZoomLimitsAndStates)
{
    if (preview->ScreenDpi() != 96)
        GTEST_SKIP() << "the sheet sizes below are for a screen of 96 pixels per inch";
    preview->resize(773, 565);
    preview->show();
    // A new preview fits the whole sheet into the 565 pixel high viewport, which gives zoom 50.
    EXPECT_EQ(preview->ZoomState(), TZoomState::zsZoomToFit);
    EXPECT_EQ(preview->Sheet().size(), QSize(401, 565));
    EXPECT_EQ(preview->Zoom(), 50);

    int zoomEvents = 0;
    preview->OnZoomChange = [&] { ++zoomEvents; };
    preview->SetZoom(100);
    EXPECT_EQ(preview->ZoomState(), TZoomState::zsZoomOther);
    // At 100 % the sheet is A4 at 96 dpi, about 794 by 1123 pixels, plus the 5 pixels of border
    // and shadow.
    EXPECT_EQ(preview->Sheet().size(), QSize(799, 1128));
    EXPECT_EQ(zoomEvents, 1);
    EXPECT_TRUE(preview->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(preview->verticalScrollBar()->isVisible());
    EXPECT_EQ(preview->Sheet().cursor().shape(), Qt::OpenHandCursor);

    // Fitted to the width, the sheet needs only the vertical bar.
    preview->SetZoomState(TZoomState::zsZoomToWidth);
    EXPECT_TRUE(preview->verticalScrollBar()->isVisible());
    EXPECT_FALSE(preview->horizontalScrollBar()->isVisible());
    EXPECT_EQ(preview->Sheet().width(), preview->viewport()->width());

    // Zoom is clamped to ZoomMin..ZoomMax, by default 10..500.
    preview->SetZoom(5);
    EXPECT_EQ(preview->Zoom(), 10);
    preview->SetZoom(600);
    EXPECT_EQ(preview->Zoom(), 500);

    preview->SetZoomState(TZoomState::zsZoomToFit);
    EXPECT_EQ(preview->Zoom(), 50);
    preview->SetZoomState(TZoomState::zsZoomToHeight);
    preview->SetZoom(50);  // same value, other state: still switches
    EXPECT_EQ(preview->ZoomState(), TZoomState::zsZoomOther);

    preview->SetZoomMin(0);  // refused
    EXPECT_EQ(preview->ZoomMin(), 10);
    // Raising the minimum above the current 50 pulls the zoom up to 60, and lowering the maximum
    // below the zoom pulls it down.
    preview->SetZoomMin(60);
    EXPECT_EQ(preview->Zoom(), 60);
    preview->SetZoomMax(40);  // below the minimum: refused
    EXPECT_EQ(preview->ZoomMax(), 500);
    preview->SetZoomMin(10);
    preview->SetZoomMax(55);
    EXPECT_EQ(preview->Zoom(), 55);
}

TEST_F(PrintPreviewTest, ViewTooSmallForTheSheet)
{
    Record(1);
    // The view is far smaller than any sheet, yet painting and zooming must go on working with a
    // usable buffer.
    preview->resize(3, 3);  // a window shrunk to nothing
    preview->show();
    EXPECT_NO_THROW(preview->Sheet().grab());
    preview->SetZoom(100);
    EXPECT_EQ(preview->Zoom(), 100);
    EXPECT_TRUE(preview->Sheet().BufferUsable());
}

TEST_F(PrintPreviewTest, KeysAndWheel)
{
    Record(3);
    preview->resize(400, 300);
    preview->show();
    preview->SetZoom(100);
    QScrollBar* v = preview->verticalScrollBar();
    QScrollBar* h = preview->horizontalScrollBar();
    // Both bars need a range above 100 so the steps below show in their values.
    ASSERT_GT(v->maximum(), 100);
    ASSERT_GT(h->maximum(), 100);
    EXPECT_EQ(preview->CurrentPage(), 1);

    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page, hValue, vValue;
    } const keys[] = {
        {Qt::Key_PageUp, Qt::NoModifier, 1, 0, 0},  // stays on page 1
        {Qt::Key_PageDown, Qt::NoModifier, 2, 0, 0},
        {Qt::Key_PageDown, Qt::ControlModifier, 3, 0, 0},
        {Qt::Key_PageDown, Qt::NoModifier, 3, 0, 0},
        {Qt::Key_PageUp, Qt::ControlModifier, 1, 0, 0},
        {Qt::Key_Down, Qt::NoModifier, 1, 0, 8},
        {Qt::Key_Down, Qt::ShiftModifier, 1, 0, 9},
        {Qt::Key_Right, Qt::NoModifier, 1, 8, 9},
        {Qt::Key_Left, Qt::ShiftModifier, 1, 7, 9},
        {Qt::Key_End, Qt::NoModifier, 1, -1, 9},  // -1: the bar's maximum
        {Qt::Key_Home, Qt::NoModifier, 1, 0, 9},
        {Qt::Key_End, Qt::ControlModifier, 1, 0, -1},
        {Qt::Key_Home, Qt::ControlModifier, 1, 0, 0},
    };
    // Each key starts from where the previous one left off. PageUp and PageDown move one page and
    // stop at the ends; with Control they jump to the first or last page. Arrows scroll by 8, or
    // by 1 with Shift. Home and End move the horizontal bar to its ends, or the vertical one with
    // Control.
    for (const Case& c : keys) {
        QTest::keyClick(preview.get(), c.key, c.modifiers);
        EXPECT_EQ(preview->CurrentPage(), c.page) << c.key;
        EXPECT_EQ(h->value(), c.hValue < 0 ? h->maximum() : c.hValue) << c.key;
        EXPECT_EQ(v->value(), c.vValue < 0 ? v->maximum() : c.vValue) << c.key;
    }
    // Control with Down scrolls one viewport height, from 0.
    QTest::keyClick(preview.get(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(v->value(), preview->viewport()->height());

    // Only the keypad's plus and minus change the zoom, by 10 each.
    QTest::keyClick(preview.get(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(preview->Zoom(), 110);
    QTest::keyClick(preview.get(), Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(preview->Zoom(), 100);
    QTest::keyClick(preview.get(), Qt::Key_Plus);  // the main keyboard's plus does not zoom
    EXPECT_EQ(preview->Zoom(), 100);

    v->setValue(100);
    // Partial deltas add up: three times 40 make one notch, which scrolls up by 8 (100 to 92).
    // Then -240 is two notches down, giving 92 + 16 = 108.
    for (int i = 0; i < 3; ++i)
        Wheel(40);  // three small steps make one notch away from the user
    EXPECT_EQ(v->value(), 92);
    Wheel(-240);
    EXPECT_EQ(v->value(), 108);
    // Shift with the wheel turns pages, here from 1 to 2, and Control zooms by 10.
    Wheel(-120, Qt::ShiftModifier);
    EXPECT_EQ(preview->CurrentPage(), 2);
    Wheel(120, Qt::ControlModifier);
    EXPECT_EQ(preview->Zoom(), 110);
    Wheel(120, Qt::ControlModifier | Qt::ShiftModifier);  // not ours
    EXPECT_EQ(preview->Zoom(), 110);
    EXPECT_EQ(preview->CurrentPage(), 2);
}

TEST_F(PrintPreviewTest, DraggingMovesTheView)
{
    Record(1);
    preview->resize(400, 300);
    preview->show();
    preview->SetZoom(100);
    QScrollBar* v = preview->verticalScrollBar();
    v->setValue(200);
    TPaperPreview& sheet = preview->Sheet();
    // Pressing on the sheet shows the closed hand and releasing brings back the open one.
    QTest::mousePress(&sheet, Qt::LeftButton, Qt::NoModifier, QPoint(100, 300));
    EXPECT_EQ(sheet.cursor().shape(), Qt::ClosedHandCursor);
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 260), sheet.mapToGlobal(QPointF(100, 260)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&sheet, &move);
    EXPECT_EQ(v->value(), 240);  // dragged up by 40: the view moves down
    QTest::mouseRelease(&sheet, Qt::LeftButton, Qt::NoModifier, QPoint(100, 260));
    EXPECT_EQ(sheet.cursor().shape(), Qt::OpenHandCursor);
}

TEST_F(PrintPreviewTest, RecordedPagesShowOnTheSheet)
{
    int changes = 0, newPages = 0;
    preview->OnChange = [&] { ++changes; };
    preview->OnNewPage = [&] { ++newPages; };
    preview->resize(600, 600);
    preview->show();
    EXPECT_FALSE(preview->Sheet().isVisible());
    Record(2);
    EXPECT_EQ(preview->PageCount(), 2);
    EXPECT_EQ(newPages, 2);
    // OnNewPage fires for each page including the first, and OnChange may fire more than once per
    // page.
    EXPECT_GE(changes, 2);
    EXPECT_TRUE(preview->Sheet().isVisible());
    EXPECT_EQ(preview->Canvas(), nullptr);

    // Page 1 has its block at 1..6 cm from the left; page 2 at 3..8 cm.
    TPaperPreview& sheet = preview->Sheet();
    const QRect paper = sheet.GetPaperRect();
    // Maps centimetres on the A4 page to a sheet pixel in proportion to the paper rect, 21 by 29.7
    // cm.
    auto at = [&](double xCm, double yCm) {
        const QImage image = sheet.grab().toImage();
        return image.pixelColor(paper.left() + static_cast<int>(paper.width() * xCm / 21.0),
                                paper.top() + static_cast<int>(paper.height() * yCm / 29.7));
    };
    EXPECT_EQ(at(2, 3), QColor(Qt::black));
    EXPECT_EQ(at(7, 3), QColor(Qt::white));
    preview->SetCurrentPage(2);
    EXPECT_EQ(at(2, 3), QColor(Qt::white));
    EXPECT_EQ(at(7, 3), QColor(Qt::black));
    // The blocks end 6 cm down, so 7 cm down stays white.
    EXPECT_EQ(at(7, 7), QColor(Qt::white));

    // Clear drops the pages, sets the current page to 0 and hides the sheet again.
    preview->Clear();
    EXPECT_EQ(preview->CurrentPage(), 0);
    EXPECT_FALSE(preview->Sheet().isVisible());
}

TEST_F(PrintPreviewTest, AbortWhileRecordingDropsThePages)
{
    int aborts = 0, ends = 0;
    preview->OnAbort = [&] { ++aborts; };
    preview->OnEndDoc = [&] { ++ends; };
    preview->BeginDoc();
    preview->NewPage();
    // Abort drops the pages recorded so far and closes the canvas, and a second Abort changes
    // nothing. Recording itself goes on.
    preview->Abort();
    preview->Abort();
    EXPECT_EQ(aborts, 1);
    EXPECT_EQ(preview->PageCount(), 0);
    EXPECT_EQ(preview->Canvas(), nullptr);
    EXPECT_TRUE(preview->Recording());
    preview->NewPage();  // a page after the abort records as usual
    ASSERT_NE(preview->Canvas(), nullptr);
    preview->EndDoc();
    EXPECT_EQ(preview->PageCount(), 1);

    // OnEndDoc fires for each EndDoc even after an abort, and EndDoc ends recording.
    preview->BeginDoc();
    preview->Abort();
    preview->EndDoc();  // no open page to store
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(preview->PageCount(), 0);
    EXPECT_FALSE(preview->Recording());
}

TEST_F(PrintPreviewTest, PaintGraphicPlacesThePicture)
{
    if (preview->ScreenDpi() != 96)
        GTEST_SKIP() << "the natural size below is for a screen of 96 pixels per inch";
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // At 96 dpi, 400 and 200 screen pixels are 10584 and 5291 hundredths of a millimetre.
    EXPECT_EQ(preview->ScreenPixelsToUnits(400), 10584);
    EXPECT_EQ(preview->ScreenPixelsToUnits(200), 5291);
    preview->BeginDoc();
    // The 2:1 picture in the 10000 by 10000 unit square spans the full width and 5000 units of
    // height, centred from 2000 + (10000 - 5000) / 2 = 4500.
    const UnitRect used = preview->PaintGraphic({1000, 2000, 11000, 12000}, picture, true, false, true);
    preview->EndDoc();
    EXPECT_EQ(used, (UnitRect{1000, 4500, 11000, 9499}));
}

TEST_F(PrintPreviewTest, PrintsARangeOfPagesToPdf)
{
    Record(4);
    // The printer gets the paper as it is set at printing time.
    preview->SetOrientation(TPrinterOrientation::poLandscape);
    std::vector<int> progress;
    int before = 0, after = 0;
    preview->OnBeforePrint = [&] { ++before; };
    preview->OnAfterPrint = [&] { ++after; };
    // Progress is packed as page * 1000 + percent of the range done. Each page reports before and
    // after printing: page 2 at 0 and 50 %, page 3 at 50 and 100 %.
    preview->OnPrintProgress = [&](int page, int percent, bool&) { progress.push_back(page * 1000 + percent); };
    preview->PrintJobTitle = QStringLiteral("Protokol");
    preview->PrintPages(2, 3);
    EXPECT_EQ(progress, (std::vector<int>{2000, 2050, 3050, 3100}));
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(preview->Printing());
    const std::vector<QSizeF> pages = test::PdfPageSizes(PdfName());
    ASSERT_EQ(pages.size(), 2u);
    for (const QSizeF& size : pages) {  // A4 landscape in points
        EXPECT_NEAR(size.width(), 841.9, 1.0);
        EXPECT_NEAR(size.height(), 595.3, 1.0);
    }
}

TEST_F(PrintPreviewTest, SlowPrintSendsABitmapOfTheDevicePage)
{
    // FastPrint off sends each page as one bitmap of the device page, here at 100 dpi into the
    // fixture's file.
    PdfPrinterDevice coarse(PdfName(), 100);
    TPrintPreview slow(nullptr, &coarse);
    slow.FastPrint = false;
    slow.BeginDoc();
    slow.Canvas()->fillRect(QRect(1000, 1000, 5000, 5000), Qt::black);
    slow.EndDoc();
    slow.Print();
    ASSERT_EQ(test::PdfPageSizes(PdfName()).size(), 1u);
    QFile file(PdfName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A4 at 100 pixels per inch is 827 x 1169 pixels.
    EXPECT_TRUE(bytes.contains("/Width 827")) << "the page went out as one bitmap of the device page";
    EXPECT_TRUE(bytes.contains("/Height 1169"));
}

TEST_F(PrintPreviewTest, PrintingThatDoesNothing)
{
    Record(2);
    int before = 0;
    preview->OnBeforePrint = [&] { ++before; };
    // A range whose start lies after its end prints nothing: there is no OnBeforePrint and no
    // file.
    preview->PrintPages(2, 1);
    EXPECT_EQ(before, 0);
    EXPECT_FALSE(QFile::exists(PdfName()));

    NoPrinter none;
    TPrintPreview offline(nullptr, &none);
    // Without a printer, the screen's resolution serves as the printer's.
    EXPECT_EQ(offline.PrinterDpiY(), offline.ScreenDpi());
    offline.BeginDoc();
    offline.EndDoc();
    offline.OnBeforePrint = [&] { ++before; };
    // With no printer installed, Print neither calls OnBeforePrint nor touches NoPrinter's
    // printer.
    offline.Print();
    EXPECT_EQ(before, 0);

    TPrintPreview empty(nullptr, pdf.get());
    // A preview with no recorded pages writes no file either.
    empty.Print();
    EXPECT_FALSE(QFile::exists(PdfName()));
}

TEST_F(PrintPreviewTest, AbortFromProgressStopsThePrintout)
{
    Record(3);
    int aborts = 0;
    preview->OnAbort = [&] { ++aborts; };
    // Asking to abort once page 2 reports stops the printout before page 3, calls OnAbort once and
    // ends the printing state.
    preview->OnPrintProgress = [&](int page, int, bool& abortIt) { abortIt = page == 2; };
    preview->Print();
    EXPECT_EQ(aborts, 1);
    EXPECT_FALSE(preview->Printing());
    EXPECT_EQ(preview->PageCount(), 3) << "an aborted printout keeps the recorded pages";
    EXPECT_LT(test::PdfPageSizes(PdfName()).size(), 3u);
}

} // namespace
} // namespace zx
