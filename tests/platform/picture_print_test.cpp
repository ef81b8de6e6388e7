/*
 * Tests the Qt printing helpers: placing a picture on a page, printing it to a PDF printer,
 * drawing the footer text and saving a QImage as PNG. Local helpers build an all-black picture,
 * count page objects in the written PDF bytes and measure runs of blank columns. Each result is
 * therefore checked from pixels or file contents, not only from what the helper returns.
 */
#include "platform/qt/picture_print.h"

#include "core/png_codec.h"
#include "platform/qt/image_qt.h"
#include "tests/support/temp_dir.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <vector>

namespace zx {
namespace {

QImage BlackPicture(int w, int h)
{
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(Qt::black);
    return picture;
}

TEST(DrawPictureOnPage, PlacesThePictureAtTheMarginAndTheTop)
{
    QImage page(1000, 1400, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        // 400 x 300 fits the usable width 800: 800 x 600, halved: 400 x 300.
        DrawPictureOnPage(painter, page.size(), BlackPicture(400, 300), 50);
    }
    // With a 1000 pixel wide page the picture must cover columns 200 to 599 and rows 0 to 299, so
    // column 199, column 600 and row 300 stay white around it.
    EXPECT_EQ(page.pixel(199, 10), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(200, 0), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(599, 299), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(600, 100), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(300, 300), qRgb(255, 255, 255));
}

int PdfPageCount(const std::string& pdf)
{
    // The [^s] keeps "/Type /Pages", the PDF page tree node, out of the count, so each match is
    // one page object.
    const std::regex page(R"(/Type\s*/Page[^s])");
    // The number of matches is the distance between the first regex iterator and the end iterator.
    return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

TEST(PrintPicture, PrintsOnePageToThePrinter)
{
    test::TempDir dir;
    const auto pdf = dir.file("picture.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    EXPECT_TRUE(PrintPicture(BlackPicture(800, 600), 100, printer));
    const std::string bytes = test::ReadFileBytes(pdf);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(PdfPageCount(bytes), 1);

    // A printer that cannot start a job.
    QPrinter broken(QPrinter::HighResolution);
    broken.setOutputFormat(QPrinter::PdfFormat);
    // The output folder does not exist, so the printer cannot open its file and PrintPicture must
    // report false.
    broken.setOutputFileName(QString::fromStdString((dir.path() / "no-such-folder" / "x.pdf").string()));
    EXPECT_FALSE(PrintPicture(BlackPicture(10, 10), 100, broken));
}

// The widths of the runs of blank columns between the first and the last
// column with ink, widest first.
std::vector<int> BlankColumnRuns(const QImage& picture)
{
    std::vector<int> runs;
    int run = 0;
    bool inked = false;
    for (int x = 0; x < picture.width(); ++x) {
        bool ink = false;
        // A column counts as ink when any of its pixels has a gray value below 224.
        for (int y = 0; y < picture.height(); ++y)
            ink = ink || qGray(picture.pixel(x, y)) < 224;
        if (!ink) {
            ++run;
            continue;
        }
        // Blank columns before the first ink are dropped because inked is still false, and blank
        // columns after the last ink are never pushed because the loop ends first; ink, blank,
        // blank, ink, blank, ink gives runs {2, 1}.
        if (inked && run > 0)
            runs.push_back(run);
        inked = true;
        run = 0;
    }
    std::sort(runs.begin(), runs.end(), std::greater<>());
    return runs;
}

TEST(DrawPrintFooter, OnlyTheTwoSpacesSplitTheFooter)
{
    QImage picture(300, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    DrawPrintFooter(picture, 300, 10);
    // "vytištěno programem ZEMETRAX": the two spaces are the widest gaps and
    // the letters stand evenly, no gap between them wider than the narrowest.
    const std::vector<int> runs = BlankColumnRuns(picture);
    // At least three runs are needed: the two spaces and at least one gap between letters.
    ASSERT_GE(runs.size(), 3U);
    // The third widest run must be narrower than the second, so the two spaces stand apart, and
    // equal to the narrowest, so every gap between letters has the same width.
    EXPECT_LT(runs[2], runs[1]);
    EXPECT_EQ(runs[2], runs.back());
}

TEST(SaveImageAsPng, WritesThePictureOfAnImageControl)
{
    test::TempDir dir;
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    picture.setPixel(2, 1, qRgb(200, 100, 0));
    std::string message;
    ASSERT_TRUE(SaveImageAsPng(picture, dir.file("map.png"), message));
    RasterImage back;
    ASSERT_TRUE(LoadPngFile(dir.file("map.png"), back));
    // Converting the loaded image back to RGB32 lets QImage compare pixel by pixel, including the
    // one different pixel at (2, 1).
    EXPECT_EQ(QImageFromRaster(back).convertToFormat(QImage::Format_RGB32), picture);
    // An empty QImage cannot be saved; the message names only the file, not its folder.
    EXPECT_FALSE(SaveImageAsPng(QImage(), dir.file("empty.png"), message));
    EXPECT_EQ(message, "Soubor empty.png nelze uložit");
}

} // namespace
} // namespace zx
