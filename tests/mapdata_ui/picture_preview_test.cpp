// "Tiskový výstup - náhled": the picture on one A4 landscape page inside the
// margin, the zoom choices and wheel, printing into a PDF file read back
// with pdfinfo and pdftoppm.

#include "mapdata/ui/picture_preview_window.h"

#include "platform/qt/wheel_hook.h"
#include "tests/support/command_output.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"
#include "tests/widgets/print_test_pdf.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace zx {
namespace {

// A red picture with a blue band along its top, so its orientation shows.
QImage Picture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    for (int y = 0; y < height / 10; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 255));
    return picture;
}

class PicturePreview : public ::testing::Test {
protected:
    QString PdfName(const char* name) const { return QString::fromStdString(dir.file(name).string()); }

    test::FakePlatform platform;
    test::TempDir dir;
};

TEST_F(PicturePreview, WideMarginLeavesA247By160PageThatThePictureFillsInHeight)
{
    PdfPrinterDevice pdf(PdfName("a.pdf"), 300);
    TForm41 form(&pdf);
    form.show();
    form.PrintPreviewPicture(Picture(800, 620));
    form.ComboBox1->setCurrentIndex(4);  // "2.5"
    form.ComboBox1Change();
    EXPECT_EQ(form.PreviewMarginHiMetric, 2500);
    const UnitRect r = form.PictureRect();
    // The page inside the margin is 24 700 × 16 000 hundredths of a millimetre.
    EXPECT_EQ(r.Top, 2500);
    EXPECT_EQ(r.Bottom, 2500 + 16000);
    const int width = r.Right - r.Left;
    EXPECT_NEAR(width, 16000.0 * 800 / 620, 2.0);
    EXPECT_NEAR(r.Left - 2500, 29700 - 2500 - r.Right, 1);  // centred across
}

TEST_F(PicturePreview, ActivationShowsAndLaysOutTheOneCentimetreMargin)
{
    PdfPrinterDevice pdf(PdfName("a.pdf"), 300);
    TForm41 form(&pdf);
    form.PrintPreviewPicture(Picture(800, 620));
    form.ComboBox1->setCurrentIndex(0);  // "0.5" left from an earlier showing
    form.ComboBox1Change();
    ASSERT_EQ(form.PictureRect().Top, 500);
    form.show();
    EXPECT_EQ(form.ComboBox1->currentText(), "1.0");
    EXPECT_EQ(form.PreviewMarginHiMetric, 1000);
    EXPECT_EQ(form.PictureRect().Top, 1000);
    EXPECT_EQ(form.ZoomComboBox->currentText(), "100");
    EXPECT_EQ(form.PrintPreview->ZoomState(), TZoomState::zsZoomToFit);
}

TEST_F(PicturePreview, ZoomChoicesAndTheWheel)
{
    PdfPrinterDevice pdf(PdfName("a.pdf"), 300);
    TForm41 form(&pdf);
    form.resize(700, 500);
    form.show();
    form.PrintPreviewPicture(Picture(400, 300));
    struct Case {
        int item;
        int zoom;  // 0: the whole page
    };
    for (const Case c : {Case{0, 50}, Case{2, 150}, Case{3, 200}, Case{1, 0}}) {
        form.ZoomComboBox->setCurrentIndex(c.item);
        form.ZoomComboBoxChange();
        if (c.zoom == 0) {
            EXPECT_EQ(form.PrintPreview->ZoomState(), TZoomState::zsZoomToFit);
        } else {
            EXPECT_EQ(form.PrintPreview->ZoomState(), TZoomState::zsZoomOther) << c.item;
            EXPECT_EQ(form.PrintPreview->Zoom(), c.zoom);
        }
    }
    // The wheel anywhere in the program: away from the user towards "200", and it stops at the ends.
    const auto wheel = [&](int delta) {
        const QPointF inside(20, 20);
        QWheelEvent event(inside, form.mapToGlobal(inside), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(form.PrintButton, &event);
    };
    for (int i = 0; i < 3; ++i)
        wheel(120);
    EXPECT_EQ(form.ZoomComboBox->currentText(), "200");
    for (int i = 0; i < 5; ++i)
        wheel(-120);
    EXPECT_EQ(form.ZoomComboBox->currentText(), "50");
    EXPECT_EQ(form.PrintPreview->Zoom(), 50);
    // Hidden, the window no longer takes the wheel: the one hook of the program is free.
    EXPECT_TRUE(platform::WheelHook::Current());
    form.hide();
    EXPECT_EQ(platform::WheelHook::Current(), nullptr);
    wheel(120);
    EXPECT_EQ(form.ZoomComboBox->currentText(), "50");
}

TEST_F(PicturePreview, PrintsOneLandscapeA4PageWithThePictureInsideTheMargin)
{
    const QString file = PdfName("map.pdf");
    {
        PdfPrinterDevice pdf(file, 300);
        TForm41 form(&pdf);
        form.ShowModally = [&form] { form.show(); };
        form.ShowPicture(Picture(800, 400), QStringLiteral("Mapa"));
        form.BitBtn1Click();
        EXPECT_EQ(platform.printDialog.shown, 1);
        EXPECT_FALSE(form.PreviewPrinting);
    }
    EXPECT_TRUE(platform.messageBox.shown.empty());
    const std::string info = test::CommandOutput("pdfinfo '" + file.toStdString() + "'");
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       842 x 595 pts (A4)"), std::string::npos) << info;

    // At 25.4 dots per inch one pixel is one millimetre.
    const std::string png = dir.file("page").string();
    test::CommandOutput("pdftoppm -r 25.4 -png -singlefile '" + file.toStdString() + "' '" + png + "'");
    const QImage page(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(page.isNull());
    ASSERT_NEAR(page.width(), 297, 1);
    ASSERT_NEAR(page.height(), 210, 1);
    const auto isRed = [&](int x, int y) { return QColor(page.pixel(x, y)).red() > 200 && QColor(page.pixel(x, y)).blue() < 80; };
    const auto isWhite = [&](int x, int y) { return QColor(page.pixel(x, y)).lightness() > 240; };
    // The 2:1 picture fills the 277 mm width inside 1 cm margins and is 138.5 mm high, centred.
    EXPECT_TRUE(isRed(148, 105));
    EXPECT_TRUE(isRed(12, 150));
    EXPECT_TRUE(isRed(285, 150));
    EXPECT_TRUE(isWhite(5, 105));    // left margin
    EXPECT_TRUE(isWhite(292, 105));  // right margin
    EXPECT_TRUE(isWhite(148, 30));   // above the picture
    EXPECT_TRUE(isWhite(148, 185));  // below it
    EXPECT_EQ(QColor(page.pixel(148, 40)).blue() > 200, true);  // its blue top band is at the top
}

TEST_F(PicturePreview, CancelledPrintDialogPrintsNothing)
{
    const QString file = PdfName("none.pdf");
    platform.printDialog.confirms = false;
    {
        PdfPrinterDevice pdf(file, 300);
        TForm41 form(&pdf);
        form.PrintPreviewPicture(Picture(100, 100));
        form.BitBtn1Click();
    }
    EXPECT_TRUE(test::PdfPageSizes(file).empty());
    EXPECT_TRUE(platform.messageBox.shown.empty());
}

TEST_F(PicturePreview, AFailedPrintIsReportedAndTheWindowPrintsAgain)
{
    // A printer whose output cannot be created.
    PdfPrinterDevice broken(QString::fromStdString((dir.path() / "missing" / "x.pdf").string()), 300);
    TForm41 form(&broken);
    form.ShowModally = [&form] { form.show(); };
    form.ShowPicture(Picture(200, 100), QStringLiteral("Horizont"));
    form.BitBtn1Click();
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown[0].text, "Chyba tiskového procesu");
    EXPECT_FALSE(form.PreviewPrinting);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    form.hide();

    std::filesystem::create_directory(dir.path() / "missing");
    form.ShowPicture(Picture(200, 100), QStringLiteral("Horizont"));
    form.BitBtn1Click();
    EXPECT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(test::PdfPageSizes(QString::fromStdString((dir.path() / "missing" / "x.pdf").string())).size(), 1u);
}

} // namespace
} // namespace zx
