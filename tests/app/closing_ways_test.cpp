// Every way out of a window whose closing button carries steps: Esc, the
// close box (a close event, as a window manager's close and Alt+F4 send
// it) and the button itself leave the same state behind.  Where the button
// is disabled, or the window is left only through it, the window stays.

#include "tests/app/subsystem_windows.h"

#include "app/logic/orientation_map.h"
#include "app/orientation_window.h"
#include "batch/ui/user_format_window.h"
#include "core/settings.h"
#include "localparams/selection_frame.h"
#include "localparams/ui/user_frame_window.h"
#include "mapdata/shp_dbf_choice.h"
#include "mapdata/ui/point_table_window.h"
#include "mapdata/ui/shp_dbf_dialog.h"
#include "mapdata/user_points.h"
#include "online/cadastral_info.h"
#include "online/ui/cadastral_info_window.h"
#include "terrain/elevation_query.h"
#include "terrain/progress_state.h"
#include "terrain/terrain_entries.h"
#include "terrain/ui/elevation_window.h"
#include "terrain/ui/profile_caption_window.h"
#include "terrain/ui/progress_window.h"
#include "tests/support/fake_platform.h"
#include "tests/support/state_reset.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <ostream>
#include <sstream>

namespace zx::test {
namespace {

using namespace Qt::StringLiterals;

// Each case runs once per way: 11 cases × 3 ways gives 33 tests.
enum class Way { Esc, CloseBox, Button };

// Gives each way the name that the test names print.
std::ostream& operator<<(std::ostream& out, Way way)
{
    return out << (way == Way::Esc ? "Esc" : way == Way::CloseBox ? "CloseBox" : "Button");
}

// Counts the calls of a hook the closing steps make.
int hookCalls = 0;

// One window under test: how to open it, which button closes it, and what must hold afterwards.
struct ClosingCase {
    // The first part of each test name, and the text PrintTo prints.
    const char* name;
    // The window shown, in the state its closing steps change; and its
    // closing button.
    std::function<std::unique_ptr<QWidget>(const std::filesystem::path& dir)> open;
    // For Way::Button, this button is clicked only when it is visible within the window.
    std::function<QAbstractButton*(QWidget& window)> button;
    // What every way out (and each one that does nothing) must leave.
    std::function<void(QWidget& window, Way way)> expect;
};

// Lets GoogleTest print a case by its name rather than by its bytes.
void PrintTo(const ClosingCase& c, std::ostream* out) { *out << c.name; }

// A dynamic_cast to a reference throws std::bad_cast when the window is of another type, so a case
// paired with the wrong window ends its test with an exception instead of using a null.
template <class Window>
Window& As(QWidget& window)
{
    return dynamic_cast<Window&>(window);
}

// The marker of the point blinks in the picture.
std::unique_ptr<QWidget> OrientationMapOfPrague(const std::filesystem::path&)
{
    // The animation setting makes the marker blink, so the test can check that every way out stops
    // it.
    settings.AnimateOrientationPoint = true;
    auto form = std::make_unique<TForm3>();
    // Opens the map in its show mode at these coordinates.
    form->PrepareShowMode(1043000.0L, 743000.0L);
    return form;
}

const ClosingCase kCases[] = {
    {"OrientationMap", OrientationMapOfPrague, [](QWidget& w) { return As<TForm3>(w).Button1; },
     [](QWidget& w, Way) {
         TForm3& form = As<TForm3>(w);
         EXPECT_FALSE(form.isVisible());
         // Compared against OrientationMapPicture(), the map without any marker drawn on it.
         EXPECT_EQ(form.Picture(), OrientationMapPicture()) << "no marker left for the next point";
         EXPECT_TRUE(orientationMap.OrientationPickCancelled);
         EXPECT_FALSE(orientationMap.OrientationBlinkPhase);
     }},
    {"ElevationAnalysis",
     [](const std::filesystem::path& dir) {
         // The hook only counts its calls; SetUp zeroes hookCalls, so 1 means exactly one call
         // whichever way was taken.
         terrainEntries.EndMapElevationModes = [] { ++hookCalls; };
         return ElevationOfAPoint(dir);
     },
     [](QWidget& w) { return As<TForm40>(w).Button1; },
     [](QWidget& w, Way) {
         EXPECT_FALSE(w.isVisible());
         EXPECT_EQ(hookCalls, 1) << "the maps leave their reading modes";
         EXPECT_FALSE(elevationQuery.ElevAnalysisReady);
     }},
    {"ElevationAnalysisDuringContours",
     [](const std::filesystem::path& dir) {
         terrainEntries.EndMapElevationModes = [] { ++hookCalls; };
         auto form = ElevationOfAPoint(dir);
         As<TForm40>(*form).Button1->setEnabled(false);  // as while the contours are probed
         return form;
     },
     [](QWidget& w) { return As<TForm40>(w).Button1; },
     [](QWidget& w, Way) {
         // With the button disabled, no way closes the window or calls the hook, and the analysis
         // stays ready.
         EXPECT_TRUE(w.isVisible()) << "the window and its stop button stay";
         EXPECT_EQ(hookCalls, 0);
         EXPECT_TRUE(elevationQuery.ElevAnalysisReady);
     }},
    {"PointTable",
     [](const std::filesystem::path& dir) {
         auto form = TableOfRegisteredPoints(dir);
         userPointStore.PointTableOpen = true;  // as its activation sets it
         return form;
     },
     [](QWidget& w) { return As<TForm31>(w).Button4; },
     [](QWidget& w, Way way) {
         // Esc is no way out of the table; the close box ends the editing.
         EXPECT_EQ(w.isVisible(), way == Way::Esc);
         EXPECT_EQ(userPointStore.PointTableOpen, way == Way::Esc) << "the map registers points again";
     }},
    {"UserFormatEditor",
     [](const std::filesystem::path& dir) {
         auto form = UserFormatOfATextFile(dir);
         As<TForm11>(*form).ButtonPreview->setEnabled(false);  // as while the table preview is shown
         return form;
     },
     [](QWidget& w) { return As<TForm11>(w).ButtonClose; },
     [](QWidget& w, Way) {
         EXPECT_FALSE(w.isVisible());
         // Every way out must enable the preview button again.
         EXPECT_TRUE(As<TForm11>(w).ButtonPreview->isEnabled());
     }},
    {"UserFrame",
     [](const std::filesystem::path& dir) {
         auto form = UserFrameWindow(dir);
         selectionFrames.IdentSelectionFrame.Active = true;  // from an earlier OK
         return form;
     },
     [](QWidget& w) { return As<TForm19>(w).Button2; },
     [](QWidget& w, Way) {
         EXPECT_FALSE(w.isVisible());
         EXPECT_FALSE(selectionFrames.IdentSelectionFrame.Active) << "left without OK: no frame";
     }},
    {"ShapefileFieldChoice",
     [](const std::filesystem::path& dir) {
         auto form = ShapefileFieldChoice(dir);
         // Set before the window opens, so that each way out can be seen clearing it.
         shpDbfChoice.ShpDbfAttributes = true;
         return form;
     },
     [](QWidget& w) { return As<TForm34>(w).Button3; },
     [](QWidget& w, Way) {
         EXPECT_FALSE(w.isVisible());
         EXPECT_FALSE(shpDbfChoice.ShpDbfAttributes) << "left without \"Nastavit\": no attributes";
     }},
    {"CadastralInfo",
     [](const std::filesystem::path&) {
         auto form = std::make_unique<TForm37>();
         // The checkbox is shown and checked and the window is marked open, so each way out can be
         // seen undoing all three.
         form->CheckBox1->show();
         form->CheckBox1->setChecked(true);
         cadastralInfo.InfoKUOpen = true;
         return form;
     },
     [](QWidget& w) { return As<TForm37>(w).Button1; },
     [](QWidget& w, Way) {
         TForm37& form = As<TForm37>(w);
         EXPECT_FALSE(form.isVisible());
         EXPECT_FALSE(cadastralInfo.InfoKUOpen);
         EXPECT_TRUE(form.CheckBox1->isHidden());
         EXPECT_FALSE(form.CheckBox1->isChecked());
     }},
    {"ProfileCaption",
     [](const std::filesystem::path& dir) {
         auto form = StandardProfileCaption(dir);
         // Installed after the window exists; the closing steps must call it exactly once.
         As<TForm51>(*form).ApplyProfileCaption = [] { ++hookCalls; };
         return form;
     },
     [](QWidget& w) { return As<TForm51>(w).Button3; },
     [](QWidget& w, Way) {
         EXPECT_FALSE(w.isVisible());
         EXPECT_EQ(hookCalls, 1) << "the chart shows the title of the box";
     }},
    {"Progress", HorizonHeightsBeingRead, [](QWidget& w) { return As<TForm61>(w).SpeedButton2; },
     [](QWidget& w, Way) {
         EXPECT_TRUE(w.isVisible()) << "the window goes when the computation ends";
         // A cancellable progress window only records the cancel request.
         EXPECT_TRUE(progress.ProgressCancel);
     }},
    {"ProgressNotCancellable",
     [](const std::filesystem::path&) {
         auto form = std::make_unique<TForm61>();
         // false makes the window not cancellable, so no way sets ProgressCancel or hides the
         // window.
         form->Begin(u"Generuje se horizont - vytváření kresby"_s, false);
         return form;
     },
     [](QWidget& w) { return As<TForm61>(w).SpeedButton2; },
     [](QWidget& w, Way) {
         EXPECT_TRUE(w.isVisible());
         EXPECT_FALSE(progress.ProgressCancel);
     }},
};

// Parameterised by a case and a way; every test opens its window fresh.
class ClosingWays : public ::testing::TestWithParam<std::tuple<ClosingCase, Way>> {
protected:
    void SetUp() override
    {
        // Shared state that the windows and their closing steps touch is reset before each test,
        // together with hookCalls. TearDown repeats this so that no test leaves state behind for
        // the next.
        ResetSubsystemWindowStates();
        ResetStates(settings, environment, flags, orientationMap);
        hookCalls = 0;
    }
    void TearDown() override { SetUp(); }

    // Supplies the timers that the test advances below.
    FakePlatform platform;
    // Its path is handed to each case's open function.
    QTemporaryDir dir;
};

TEST_P(ClosingWays, TakeTheClosingButtonsPath)
{
    const auto& [c, way] = GetParam();
    // QTemporaryDir::path() returns a QString; its std::string converts to the
    // std::filesystem::path that open takes.
    std::unique_ptr<QWidget> window = c.open(dir.path().toStdString());
    window->show();
    QCoreApplication::processEvents();  // shown and activated, as the user finds it
    QAbstractButton* button = c.button(*window);
    switch (way) {
    case Way::Esc: {
        // Pressed where the focus is; the window hears it when nothing inside takes it.
        QWidget* focus = window->focusWidget();
        QTest::keyClick(focus ? focus : window.get(), Qt::Key_Escape);
        break;
    }
    case Way::CloseBox:
        // close() delivers the close event, as a window manager's close would.
        window->close();
        QCoreApplication::processEvents();  // the button is pressed once the close event is over
        break;
    case Way::Button:
        // A user cannot click a hidden button, so a case whose button is hidden gets no click.
        if (button->isVisibleTo(window.get()))
            button->click();
        break;
    }
    // Checked before any timer runs, so it sees only what the way out itself left behind.
    c.expect(*window, way);
    // Advancing the fake timers by 1200 lets any blink timer still running repaint the marker,
    // which the check below would catch.
    platform.timers.Advance(1200);
    if (auto* orientation = dynamic_cast<TForm3*>(window.get())) {
        EXPECT_EQ(orientation->Picture(), OrientationMapPicture()) << "the blinking stopped";
    }
}

// Test names join the case name and the way, as in PointTable_Esc, built through the operator<<
// for Way.
INSTANTIATE_TEST_SUITE_P(Windows, ClosingWays,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Way::Esc, Way::CloseBox, Way::Button)),
                         [](const ::testing::TestParamInfo<ClosingWays::ParamType>& info) {
                             std::ostringstream name;
                             name << std::get<0>(info.param).name << "_" << std::get<1>(info.param);
                             return name.str();
                         });

} // namespace
} // namespace zx::test
