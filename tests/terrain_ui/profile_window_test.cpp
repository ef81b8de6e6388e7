/*
 * Tests the profile window and its caption window against a fake platform that records message
 * boxes and the file, print, colour and font dialogs, and answers them from queued answers. The
 * fixture resets the shared environment, services, settings and work folders for each test and
 * points the program folder at a temporary directory. It also replaces the height service with a
 * straight slope, so that chart ranges, statistics and titles come out as fixed numbers. Each test
 * first draws a profile with ShowPointProfile, then drives buttons and edits and checks axes,
 * labels, saved files and the dialogs that were shown.
 */
#include "terrain/ui/profile_window.h"

#include "core/jpeg_codec.h"
#include "core/neighbour_services.h"
#include "core/png_codec.h"
#include "core/settings.h"
#include "core/work_folders.h"
#include "platform/text_qt.h"
#include "terrain/ui/profile_caption_window.h"
#include "tests/support/fake_platform.h"
#include "tests/support/state_reset.h"
#include "tests/support/temp_dir.h"
#include "widgets/float_edit.h"
#include "widgets/gdi_line.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QToolButton>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <fstream>

// Titles in failure messages as text.
static void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

namespace zx {
namespace {

using namespace Qt::StringLiterals;

constexpr long double kX = 1060000.0L, kY = 700000.0L;

class ProfileWindowTest : public test::StateResetTest<environment, services, settings, workFolders> {
protected:
    void SetUp() override
    {
        StateResetTest::SetUp();
        // With the program folder in the temporary directory, anything written there is counted by
        // the file check of the picture test and removed afterwards.
        environment.ProgramDir = folder.path().string();
        // Heights 400 m at the first point rising to 460 m at the second.
        services.SrtmHeight = [](bool, long double, long double y) { return 400.0L + (y - kY) / 300.0L * 60.0L; };
    }

    test::TempDir folder;
    test::FakePlatform platform;
    // The caption window must be declared before the profile window: members are built in
    // declaration order, and the profile window takes a reference to it.
    TForm51 caption;
    TForm49 window{caption};
};

TEST_F(ProfileWindowTest, ChartAxesAndStatisticsOfAShortLine)
{
    // From kY to kY + 300 the slope gives 400 m to 460 m, so the statistics below read 400, 460
    // and their mean, 430, and the distance axis ends at 0.3 km.
    ASSERT_TRUE(window.ShowPointProfile(kX, kY, kX, kY + 300.0L));
    EXPECT_EQ(window.upper->count(), 601);
    EXPECT_DOUBLE_EQ(window.axisX->min(), 0.0);
    EXPECT_DOUBLE_EQ(window.axisX->max(), 0.3);
    EXPECT_EQ(window.axisX->labelFormat(), u"%.2f"_s);
    EXPECT_DOUBLE_EQ(window.axisY->min(), 154.0);
    EXPECT_DOUBLE_EQ(window.axisY->max(), 706.0);
    EXPECT_EQ(window.Label5->text(),
              u"Minimální výška : 400 m    Maximální výška : 460 m    Průměrná výška : 430 m"_s);
    EXPECT_EQ(window.FloatEdit1->Text(), u"0"_s);
    EXPECT_EQ(window.FloatEdit2->Text(), u"0.300"_s);
    EXPECT_EQ(window.FloatEdit3->Text(), u"154"_s);
    EXPECT_EQ(window.FloatEdit4->Text(), u"706"_s);
    EXPECT_TRUE(platform.messageBox.shown.empty());
}

TEST_F(ProfileWindowTest, RefusedProfileShowsItsMessageAndClearsTheChart)
{
    ASSERT_TRUE(window.ShowPointProfile(kX, kY, kX, kY + 300.0L));
    // A line whose start and end coincide is refused, and the earlier profile's points are removed
    // from the chart.
    EXPECT_FALSE(window.ShowPointProfile(kX, kY, kX, kY));
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown[0].text, "Vzdálenost je nulová");
    EXPECT_EQ(window.upper->count(), 0);
    // With every height 0 the same line counts as lying outside the height data.
    services.SrtmHeight = [](bool, long double, long double) { return 0.0L; };
    EXPECT_FALSE(window.ShowPointProfile(kX, kY, kX, kY + 300.0L));
    EXPECT_EQ(platform.messageBox.shown.back().text, "Profil je mimo rozsah výškových dat");
}

TEST_F(ProfileWindowTest, RedrawTakesIncreasingRangesAndRefusesOthers)
{
    ASSERT_TRUE(window.ShowPointProfile(kX, kY, kX, kY + 300.0L));
    window.FloatEdit1->SetText(u"0.1"_s);
    window.FloatEdit2->SetText(u"0.2"_s);
    // Fractional heights are stored as whole metres: 380.4 becomes 380 and 480.6 becomes 481, as
    // the axis and the edits show.
    window.FloatEdit3->SetText(u"380.4"_s);
    window.FloatEdit4->SetText(u"480.6"_s);
    window.Button2->click();
    EXPECT_DOUBLE_EQ(window.axisX->min(), 0.1);
    EXPECT_DOUBLE_EQ(window.axisX->max(), 0.2);
    EXPECT_DOUBLE_EQ(window.axisY->min(), 380.0);
    EXPECT_DOUBLE_EQ(window.axisY->max(), 481.0);
    EXPECT_TRUE(platform.messageBox.shown.empty());

    // A minimum above the maximum is refused. The chart keeps 380..481 and the edits are rewritten
    // from it.
    window.FloatEdit3->SetText(u"500"_s);
    window.FloatEdit4->SetText(u"400"_s);
    window.Button2->click();
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown[0].text, "Maximální hodnota musí být vyšší než minimální");
    EXPECT_DOUBLE_EQ(window.axisY->min(), 380.0);  // the chart keeps its ranges
    EXPECT_EQ(window.FloatEdit3->Text(), u"380"_s);  // the edits get the stored ones back
    EXPECT_EQ(window.FloatEdit4->Text(), u"481"_s);

    window.Button5->click();  // "Výchozí": the profile anew
    EXPECT_DOUBLE_EQ(window.axisY->min(), 154.0);
    EXPECT_DOUBLE_EQ(window.axisX->max(), 0.3);
}

TEST_F(ProfileWindowTest, ZoomChangesTheHeightAxisOnly)
{
    ASSERT_TRUE(window.ShowPointProfile(kX, kY, kX, kY + 300.0L));
    // Zooming in moves each end of the 154..706 height axis inward by 5% of its 552 m span, giving
    // 181.6..678.4. Zooming out then widens that 496.8 m span by 10%, to 546.48 m.
    window.Button3->click();
    EXPECT_NEAR(window.axisY->min(), 154.0 + 552 * 0.05, 1e-9);
    EXPECT_NEAR(window.axisY->max(), 706.0 - 552 * 0.05, 1e-9);
    EXPECT_DOUBLE_EQ(window.axisX->max(), 0.3);
    window.Button4->click();
    EXPECT_NEAR(window.axisY->max() - window.axisY->min(), 552 * 0.9 * 1.1, 1e-9);
}

TEST_F(ProfileWindowTest, PicturesAreSavedByTheirExtension)
{
    ASSERT_TRUE(window.ShowPointProfile(kX, kY, kX, kY + 300.0L));
    window.resize(900, 700);
    window.show();
    std::filesystem::create_directories(folder.path() / "a.b");
    workFolders.HomeDir = folder.file("domov").string();
    std::filesystem::create_directories(workFolders.HomeDir);
    // The three answers are used in order, one per click. The last name has no extension inside a
    // folder whose name has a dot, so the dot in the folder must not count as an extension, and
    // the file gets the extension of filter 2.
    platform.fileDialog.answers = {folder.file("profil.jpg"), folder.file("profil.png"),
                                   folder.path() / "a.b" / "profil"};
    // A name without a picture extension takes the one of the chosen filter.
    platform.fileDialog.filterAnswers = {1, 1, 2};
    for (int k = 0; k < 3; ++k)
        window.SpeedButton14->click();
    // The pictures have the chart widget's size, not the whole window's.
    const QSize size = window.Chart1->size();
    RasterImage picture;
    ASSERT_TRUE(LoadJpegFile(folder.file("profil.jpg"), picture));
    EXPECT_EQ(picture.width, size.width());
    EXPECT_EQ(picture.height, size.height());
    ASSERT_TRUE(LoadPngFile(folder.file("profil.png"), picture));
    EXPECT_EQ(picture.width, size.width());
    // The line is drawn in red somewhere in the picture.
    bool red = false;
    // The search stops at the first strongly red pixel.
    for (int y = 0; y < picture.height && !red; ++y)
        for (int x = 0; x < picture.width && !red; ++x) {
            const auto* p = picture.pixel(x, y);
            red = p[0] > 200 && p[1] < 60 && p[2] < 60;
        }
    EXPECT_TRUE(red);
    std::ifstream bmp(folder.path() / "a.b" / "profil.bmp", std::ios::binary);
    char magic[2] = {};
    bmp.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "BM");
    // Nothing else was left behind: no temporary pictures.
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
        files += entry.is_regular_file();
    // Only the jpg, png and bmp count; the "a.b" and "domov" directories are not regular files.
    EXPECT_EQ(files, 3);
    ASSERT_EQ(platform.fileDialog.shown.size(), 3u);
    EXPECT_EQ(platform.fileDialog.shown[0].title, "Výstupní BMP/JPG soubor");
    // It starts in the home folder, then where the last picture went.
    EXPECT_EQ(platform.fileDialog.shown[0].initialFolder, folder.file("domov"));
    // The third dialog starts in the temporary folder, where the png of the second click went.
    EXPECT_EQ(platform.fileDialog.shown[2].initialFolder, folder.path());
}

// The title as the chart draws it: the text of its title item once the
// chart is laid out.
QString ShownTitle(TForm49& window)
{
    window.resize(1000, 700);
    // Delivering the posted layout request and grabbing the widget make the chart lay out and
    // paint, so its title item holds the shown text. An empty string comes back if no visible text
    // item exists.
    QCoreApplication::sendPostedEvents();  // the chart's layout request
    window.Chart1->grab();
    for (QGraphicsItem* item : window.chart->childItems())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
            return text->toPlainText();
    return {};
}

TEST_F(ProfileWindowTest, StandardCaptionFollowsNewProfilesUntilTheUserEditsIt)
{
    ASSERT_TRUE(window.ShowPointProfile(kX, kY, kX, kY + 300.0L));
    // A new profile has no title until the caption window's buttons are pressed.
    EXPECT_TRUE(window.chart->title().isEmpty());  // only after "Standardní popis"
    caption.Button1->click();
    caption.Button3->click();
    EXPECT_EQ(ShownTitle(window),
              u"Výškový profil pro <Y1= 700000 / X1= 1060000> ---> <Y2= 700300 / X2= 1060000>"_s);
    // The standard caption is rebuilt from the new end point, Y before X.
    ASSERT_TRUE(window.ShowPointProfile(kX, kY, kX + 100.0L, kY + 300.0L));
    EXPECT_EQ(ShownTitle(window),
              u"Výškový profil pro <Y1= 700000 / X1= 1060000> ---> <Y2= 700300 / X2= 1060100>"_s);
    // The user's own text as typed: markup, entities and blanks are text.
    for (const QString& own : {u"Hřeben"_s, u"<b>A & B</b> &amp;  dvě mezery"_s}) {
        caption.Edit1->setText(own);
        caption.Button3->click();
        ASSERT_TRUE(window.ShowPointProfile(kX, kY, kX, kY + 200.0L));
        EXPECT_EQ(ShownTitle(window), own);
    }
    // Turning the caption off leaves a title of one blank, not an empty one.
    caption.CheckBox2->setChecked(false);
    caption.Button3->click();
    EXPECT_EQ(ShownTitle(window), u" "_s);
}

TEST_F(ProfileWindowTest, PrintingWaitsForThePrinterDialog)
{
    ASSERT_TRUE(window.ShowPointProfile(kX, kY, kX, kY + 300.0L));
    // The fake print dialog is cancelled, so nothing is printed and no message appears.
    platform.printDialog.confirms = false;
    window.BitBtn1->click();
    EXPECT_EQ(platform.printDialog.shown, 1);
    EXPECT_TRUE(platform.messageBox.shown.empty());
}

TEST_F(ProfileWindowTest, ColourChoiceRecoloursTheProfile)
{
    // Cancelled: nothing changes.
    const QColor before = window.ProfileColour;
    // With no queued colour the dialog counts as cancelled. It was opened with the current colour
    // converted by ToTColor.
    window.GradBtn1Click();
    EXPECT_EQ(window.ProfileColour, before);
    ASSERT_EQ(platform.colourDialog.shown.size(), 1u);
    EXPECT_EQ(platform.colourDialog.shown[0], ToTColor(before));
    platform.colourDialog.answers = {RGBColor(0, 0, 255)};
    window.GradBtn1Click();
    EXPECT_EQ(window.ProfileColour, QColor(0, 0, 255));
    EXPECT_EQ(window.Series1->brush().color(), QColor(0, 0, 255));
    // Without fill the brush is dropped, and the pen keeps the chosen colour for the line.
    window.CheckBox2->click();  // "bez výplně plochy"
    EXPECT_EQ(window.Series1->brush().style(), Qt::NoBrush);
    EXPECT_EQ(window.Series1->pen().color(), QColor(0, 0, 255));
}

// "Písmo" of the caption window: the font dialog opens with the caption's
// font and its choice is taken; a cancel keeps the font.
TEST_F(ProfileWindowTest, CaptionFontFromTheFontDialog)
{
    const QFont start = caption.Edit1->font();
    // With no queued font the dialog counts as cancelled, and it was opened with the edit's point
    // size.
    caption.Button2Click();
    EXPECT_EQ(caption.Edit1->font(), start);
    ASSERT_EQ(platform.fontDialog.shown.size(), 1u);
    EXPECT_EQ(platform.fontDialog.shown[0].pointSize, start.pointSize());
    platform::FontChoice chosen;
    chosen.family = "Serif";
    chosen.pointSize = 14;
    chosen.bold = true;
    chosen.underline = true;
    platform.fontDialog.answers = {chosen};
    caption.Button2Click();
    EXPECT_EQ(caption.Edit1->font().pointSize(), 14);
    EXPECT_TRUE(caption.Edit1->font().bold());
    EXPECT_TRUE(caption.Edit1->font().underline());
    // Italic was not chosen, so it stays off.
    EXPECT_FALSE(caption.Edit1->font().italic());
}

} // namespace
} // namespace zx
