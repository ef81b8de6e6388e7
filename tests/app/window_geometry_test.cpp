// Every window of the program at its default size, as it opens on a
// 1366 × 768 laptop, and its radio groups under the mouse.  A new window
// joins with one line in kWindows.
//
// With ZX_SCREENSHOT_DIR set and a real display (for example
// `xvfb-run -s "-screen 0 1366x768x24" env QT_QPA_PLATFORM=xcb test_app
// --gtest_filter='Windows/*'`), the screen is saved for each window and
// each of its pages.

#include "tests/app/form1_fixture.h"
#include "tests/app/subsystem_windows.h"
#include "tests/app/window_geometry.h"

#include "app/contact_window.h"
#include "app/content_scroll_area.h"
#include "app/distance_window.h"
#include "app/info_coord_window.h"
#include "app/options_window.h"
#include "app/orientation_window.h"
#include "app/video_guide_window.h"
#include "batch/ui/point_name_window.h"
#include "localparams/ui/ident_filter_window.h"
#include "mapdata/ui/map_data_windows.h"
#include "maps/ui/imagery_dialogs.h"
#include "maps/ui/wms_layer_dialog.h"
#include "online/ui/search_reduction_window.h"
#include "online/ui/search_window.h"
#include "platform/qt/czech_texts.h"
#include "platform/window_widths.h"
#include "localparams/ui/local_param_settings_window.h"
#include "sheets/ui/quadrant_extent_window.h"
#include "sheets/ui/set_map_window.h"
#include "sheets/ui/sheet_corners_window.h"
#include "sheets/ui/sheet_dimensions_window.h"
#include "sheets/ui/smo_table_window.h"
#include "sheets/ui/zabaged_window.h"
#include "widgets/jd_message_box.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <ostream>

namespace zx::test {
using namespace Qt::StringLiterals;
namespace {

struct WindowCase {
    const char* name;
    // The window as the program first shows it; the main window after a
    // point has been computed, so that every result shows.
    std::function<std::unique_ptr<QWidget>(const std::filesystem::path& dir)> make;
};

template <class Window>
std::unique_ptr<QWidget> Plain(const std::filesystem::path&)
{
    return std::make_unique<Window>();
}

std::unique_ptr<TForm1> ComputedMainWindow(const std::filesystem::path& dir)
{
    auto form = std::make_unique<TForm1>();
    form->FormCreate((dir / "zemetrax").string());
    form->RadioButton2->click();
    SetTextOf(form->FloatEdit8, "740000");
    SetTextOf(form->FloatEdit9, "1045000");
    form->Button1Click();
    return form;
}

std::unique_ptr<QWidget> MainWindowWithResults(const std::filesystem::path& dir) { return ComputedMainWindow(dir); }

// The main window with results, on the input panel of its radio button.
template <QRadioButton* TForm1::*Panel>
std::unique_ptr<QWidget> MainWindowOn(const std::filesystem::path& dir)
{
    std::unique_ptr<TForm1> form = ComputedMainWindow(dir);
    ((*form).*Panel)->click();
    return form;
}

std::unique_ptr<QWidget> SheetCornersOfPrague(const std::filesystem::path& dir)
{
    const auto main = ComputedMainWindow(dir);
    auto form = std::make_unique<TForm8>();
    form->FillSheetCorners(mainState.SheetList);
    return form;
}

// The print preview of a map picture.
std::unique_ptr<QWidget> PicturePreviewOfAMap(const std::filesystem::path&)
{
    auto form = std::make_unique<TForm41>();
    QImage picture(800, 620, QImage::Format_RGB32);
    picture.fill(QColor(250, 250, 240));
    form->PrintPreviewPicture(picture);
    return form;
}

// The label list of the user map with three labels.
std::unique_ptr<QWidget> LabelListOfThreeLabels(const std::filesystem::path&)
{
    LabelSet& set = labelSets.UserMapLabels();
    for (const char* text : {"Kostel sv. Václava", "hranice katastru", "studánka"}) {
        BeginLabel(set, 100, 100);
        set.Labels.Text[static_cast<std::size_t>(set.LabelCount)] = text;
        CompleteLabel(set, 1043000.0L, 742000.0L);
    }
    auto form = std::make_unique<TForm46>();
    form->ShowUserLabelList(0);
    return form;
}

// A message box with the text of a cadastral sheet whose corners are missing:
// a sentence of a few lines, not a column of words.
std::unique_ptr<QWidget> MessageOfMissingCorners(const std::filesystem::path&)
{
    auto form = std::make_unique<TfrmMsgBox>();
    TjdMessageBox box;
    const std::uint8_t ok[] = {msgOK};
    box.BuildForm(*form, u"Chyba zadání"_s,
                  u"Souřadnice rohů triangulačního listu ZS-I-04 systému Gusterberg nejsou v programu k dispozici."_s,
                  mtExclamation, ok, 1, msgOK, msgOK);
    return form;
}

// A short refusal of the address-point search: one line, not three words and one.
std::unique_ptr<QWidget> MessageOfAMissingHouseNumber(const std::filesystem::path&)
{
    auto form = std::make_unique<TfrmMsgBox>();
    TjdMessageBox box;
    const std::uint8_t ok[] = {msgOK};
    box.BuildForm(*form, u"Chyba"_s, u"Zadejte číslo popisné/evidenční"_s, mtCritical, ok, 1, msgOK, msgOK);
    return form;
}

// A question whose title is longer than its text.
std::unique_ptr<QWidget> QuestionWithALongTitle(const std::filesystem::path&)
{
    auto form = std::make_unique<TfrmMsgBox>();
    TjdMessageBox box;
    const std::uint8_t yesNo[] = {msgYes, msgNo};
    box.BuildForm(*form, u"Souřadnice rohů mapových listů (systém S-JTSK)"_s, u"Uložit?"_s, mtQuestion, yesNo, 2,
                  msgYes, msgNo);
    return form;
}

// The search window with the address-point source and its fields.
std::unique_ptr<QWidget> SearchWindowForAddressPoints(const std::filesystem::path&)
{
    auto form = std::make_unique<TForm44>();
    form->SelectSource(4);
    return form;
}

// The reductions of a search by municipality, one line longer than the list.
std::unique_ptr<QWidget> ReductionsOfTwoMunicipalities(const std::filesystem::path&)
{
    auto form = std::make_unique<TForm52>();
    form->SetReductions({"obec Praha [redukováno ze 250 záznamů]",
                         "obec Brandýs nad Labem-Stará Boleslav, okres Praha-východ [redukováno ze 1210 záznamů]"});
    return form;
}

const WindowCase kWindows[] = {
    {"TForm1", MainWindowWithResults},
    {"TForm1_map_position", MainWindowOn<&TForm1::RadioButton1>},
    {"TForm1_geographic", MainWindowOn<&TForm1::RadioButton3>},
    {"TForm1_file", MainWindowOn<&TForm1::RadioButton42>},
    {"TForm3", Plain<TForm3>},
    {"TForm4", Plain<TForm4>},
    {"TForm5", Plain<TForm5>},
    {"TForm8", SheetCornersOfPrague},
    {"TForm9", Plain<TForm9>},
    {"TForm10", Plain<TForm10>},
    {"TForm13", Plain<TForm13>},
    {"TForm14", Plain<TForm14>},
    {"TForm21", Plain<TForm21>},
    {"TForm50", Plain<TForm50>},
    {"TForm53", Plain<TForm53>},
    {"TForm57", Plain<TForm57>},
    {"TForm37", CadastralInfoOfPrague},
    {"TForm42", NatureInfoOfPrague},
    {"TForm44", Plain<TForm44>},
    {"TForm44_address_points", SearchWindowForAddressPoints},
    {"TForm52", ReductionsOfTwoMunicipalities},
    {"TForm32", IdentEditorLoaded},
    {"TForm33", SuspectPointsFound},
    {"TForm24", Plain<TForm24>},
    {"TForm19", UserFrameWindow},
    {"TForm20", PointInfoOfListedPoints},
    {"TForm27", SpatialAnalysisOfThreePoints},
    {"TForm15", LocalParamWindowOpened},
    {"TForm16", CheckTableComputed},
    {"TForm17", Plain<TForm17>},
    {"TForm40", ElevationOfAPoint},
    {"TForm49", ProfileOfALine},
    {"TForm51", StandardProfileCaption},
    {"TForm60", HorizonComputed},
    {"TForm61", HorizonHeightsBeingRead},
    {"TForm47", TerrainViewOfThePoint},
    {"TForm2", WireModelSettings},
    {"TForm6", ParametersWindow},
    {"TForm26", ItemOrderOfTheParameters},
    {"TForm7", Plain<TForm7>},
    {"TForm11", UserFormatOfATextFile},
    {"TForm11_csv", UserFormatOfACsvFile},
    {"TForm12", FixedWidthColumnsOfASample},
    {"TForm35", DbfInputPreviewed},
    {"TForm34", ShapefileFieldChoice},
    {"TForm22_computed", ComputedPointInMap},
    {"TForm22_identical", IdenticalPointsInMap},
    {"TForm29", UserPointsMap},
    {"TForm29_long_file_name", UserPointsMapWithALongFileName},
    {"TForm45", ComputedPointStyle},
    {"TForm38", Plain<TForm38>},
    {"TForm41", PicturePreviewOfAMap},
    {"TForm43", Plain<TForm43>},
    {"TForm46", LabelListOfThreeLabels},
    {"TForm28", Plain<TForm28>},
    {"TForm39", Plain<TForm39>},
    {"TForm48", Plain<TForm48>},
    {"TForm56", Plain<TForm56>},
    {"TForm23", CoordinatesOfAClickedPoint},
    {"TForm25", MapSetUpNote},
    {"TForm30", NewPointDefinition},
    {"TForm31", TableOfRegisteredPoints},
    {"TForm36", Plain<TForm36>},
    {"TForm58", Plain<TForm58>},
    {"TForm54", Plain<TForm54>},
    {"TForm55", Plain<TForm55>},
    {"TForm59", Plain<TForm59>},
    {"TfrmMsgBox_missing_corners", MessageOfMissingCorners},
    {"TfrmMsgBox_long_title", QuestionWithALongTitle},
    {"TfrmMsgBox_house_number", MessageOfAMissingHouseNumber},
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class Windows : public Form1Test, public ::testing::WithParamInterface<WindowCase> {
protected:
    void SetUp() override
    {
        // The windows come without the fixture's main window.
        ResetAll();
        ResetSubsystemWindowStates();
        InstallConversionServices();
        // As the program does at its start.
        platform::InstallTitleWidthRule();
        platform::InstallQtTranslations();
    }
    void TearDown() override
    {
        Form1Test::TearDown();
        ResetSubsystemWindowStates();
    }
};

void SaveScreen(const std::string& window, const std::string& state)
{
    const QByteArray folder = qgetenv("ZX_SCREENSHOT_DIR");
    QScreen* screen = QGuiApplication::primaryScreen();
    if (folder.isEmpty() || !screen)
        return;
    QString name = QString::fromStdString(window + (state.empty() ? "" : "_" + state));
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
    screen->grabWindow(0).save(QDir(QString::fromLocal8Bit(folder)).filePath(name + QStringLiteral(".png")));
}

TEST_P(Windows, OpenReadableOnALaptopScreen)
{
    const WindowCase& c = GetParam();
    const std::unique_ptr<QWidget> window = c.make(dir.path());
    window->show();
    // The first screen is grabbed only once the display has drawn the window.
    if (!qgetenv("ZX_SCREENSHOT_DIR").isEmpty()) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    const std::vector<std::string> faults =
        WindowGeometryFaults(*window, [&](const std::string& state) { SaveScreen(c.name, state); });
    std::string all;
    for (const std::string& fault : faults)
        all += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << c.name << ":" << all;
    EXPECT_FALSE(window->windowTitle().contains(u"  "_s)) << c.name << " title: " << window->windowTitle().toStdString();
    std::string english;
    for (const std::string& text : EnglishQtTexts(*window))
        english += "\n  " + text;
    EXPECT_TRUE(english.empty()) << c.name << " shows English:" << english;
}

// Rows of radio buttons that share a panel with another group once let go
// of their choice on a second click, or left a button of the other row
// checked beside the clicked one.
TEST_P(Windows, RadioGroupsKeepTheirChoiceUnderClicks)
{
    const WindowCase& c = GetParam();
    const std::unique_ptr<QWidget> window = c.make(dir.path());
    window->show();
    std::string all;
    for (const std::string& fault : RadioGroupFaults(*window))
        all += "\n  " + fault;
    EXPECT_TRUE(all.empty()) << c.name << ":" << all;
}

// A radio group whose Tab stop sat on a grey button (the elevation window's
// methods, the options' heights after a loaded file) was out of the
// keyboard's reach.
TEST_P(Windows, RadioGroupsAreInTheKeyboardsReach)
{
    const WindowCase& c = GetParam();
    const std::unique_ptr<QWidget> window = c.make(dir.path());
    window->show();
    std::string all;
    for (const std::string& fault : RadioGroupTabFaults(*window))
        all += "\n  " + fault;
    EXPECT_TRUE(all.empty()) << c.name << ":" << all;
}

INSTANTIATE_TEST_SUITE_P(Windows, Windows, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

// The check itself, on a window built wrong on purpose.
TEST(WindowGeometry, FindsOverlapsOverhangsSliversAndOversize)
{
    QWidget window;
    auto* a = new QPushButton(QStringLiteral("VÝPOČET"), &window);
    auto* b = new QPushButton(QStringLiteral("Zavřít"), &window);
    auto* c = new QPushButton(QStringLiteral("OK"), &window);
    a->setGeometry(10, 10, 120, 30);
    b->setGeometry(100, 20, 120, 30);  // over a
    c->setGeometry(1340, 10, 80, 30);  // beyond the window's edge
    window.resize(1400, 100);          // wider than the laptop's screen
    window.show();
    std::string all;
    for (const std::string& fault : WindowGeometryFaults(window))
        all += fault + "\n";
    EXPECT_NE(all.find("overlap"), std::string::npos) << all;
    EXPECT_NE(all.find("reaches out of"), std::string::npos) << all;
    EXPECT_NE(all.find("the window needs 1400x100"), std::string::npos) << all;

    b->hide();
    c->setGeometry(200, 10, 12, 30);  // a sliver of its caption
    auto* title = new QLineEdit(QStringLiteral("Profil <Y1= 745000 / X1= 1045000>"), &window);
    title->setGeometry(300, 10, 120, 24);  // the start of its value only
    title->show();
    window.resize(600, 100);
    all.clear();
    for (const std::string& fault : WindowGeometryFaults(window))
        all += fault + "\n";
    EXPECT_EQ(all.find("overlap"), std::string::npos) << all;
    EXPECT_NE(all.find("is 12x30, needs"), std::string::npos) << all;
    EXPECT_NE(all.find("shows \"Profil <Y1"), std::string::npos) << all;
}

using MainWindowSize = Form1Test;

// The results scroll only on a screen smaller than the laptop's: at its
// default size the main window shows all of them with every input panel.
TEST_F(MainWindowSize, EveryResultShowsWithoutScrolling)
{
    TForm1& f = *form;
    ComputePrague(f);
    ASSERT_TRUE(platform.messageBox.shown.empty()) << LastMessage();
    f.show();
    auto* area = f.findChild<ContentScrollArea*>();
    ASSERT_NE(area, nullptr);
    for (QRadioButton* panel : {f.RadioButton1, f.RadioButton2, f.RadioButton3, f.RadioButton42}) {
        panel->click();
        QApplication::processEvents();
        EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << panel->text().toStdString();
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << panel->text().toStdString();
    }
}

} // namespace
} // namespace zx::test
