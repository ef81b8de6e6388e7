/*
 * Tests of the main window's toolbar: what start-up leaves enabled, how a result enables the tools
 * the environment allows, the hints of tools that lack a file, clicks that act differently with
 * Shift or Ctrl, keyboard shortcuts, switching between the main and local-parameter windows, and
 * clean-up on close. Each test drives the form from the Form1Test fixture and steers it through
 * the shared environment, settings and mainState. Tools are plugged in as callbacks on form->Tools
 * that record their calls. Opened links and message boxes are read back from the fixture's
 * platform.
 */
#include "app/local_param_tools.h"
#include "core/temp_map.h"
#include "tests/app/form1_fixture.h"
#include "widgets/float_edit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <fstream>

namespace zx::test {
namespace {

using Form1ToolbarTest = Form1Test;

// Start-up creates the TempMap folder beside the program, fills the sheet list's header row and
// sets the default designation in Edit33.
TEST_F(Form1ToolbarTest, StartUpProbesAndCaption)
{
    EXPECT_EQ(QStringToCp1250(form->windowTitle()), "ZEMETRAX 11.02 - transformace souřadnic");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "TempMap"));
    // ProgramDir ends with a slash, and the missing-file hints below are expected to contain this
    // exact text.
    EXPECT_EQ(environment.ProgramDir, dir.path().string() + "/");
    EXPECT_EQ(Text(form->Edit33), "4851/a1A");
    EXPECT_EQ(QStringToCp1250(form->ListBox9->item(0)->text()),
              "  Označení listu ZM/TM/TL                              Z[mm]         J[mm]");
    // No tool of a later subsystem is installed: their buttons are disabled, never dead.
    for (int number : {1, 2, 9, 14, 20, 21, 22, 23, 32, 33, 34, 35, 36, 37, 39, 40, 41, 8, 24, 29, 31})
        EXPECT_FALSE(form->SpeedButton(number)->isEnabled()) << number;
    // Only these two stay on before any result, unlike the buttons of the list above.
    EXPECT_TRUE(form->SpeedButton(3)->isEnabled());
    EXPECT_TRUE(form->SpeedButton(30)->isEnabled());
}

// The main window's Shift+P and the local-parameter window's switch back put
// each window at its centred place, restored from the task bar, as the map
// windows' switches do.
TEST_F(Form1ToolbarTest, SwitchesBetweenMainAndLocalParameterWindowsPlaceThemAtTheirOffsets)
{
    // The local-parameter windows must be installed before Shift+P can reach form15.
    LocalParamWindows windows;
    InstallLocalParamTools(*form, windows);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    environment.MainFormOffsetX = 37;
    environment.MainFormOffsetY = 21;
    windows.form15.ParamFormOffsetX = 55;
    windows.form15.ParamFormOffsetY = 33;
    // Moving each window off its place by (250, 180) and minimising it makes the switch prove both
    // the restore and the move.
    const auto minimizedAwayFromItsPlace = [&area](QWidget& window) {
        window.show();
        window.move(area.topLeft() + QPoint(250, 180));
        window.showMinimized();
    };

    minimizedAwayFromItsPlace(windows.form15);
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ShiftModifier);
    EXPECT_FALSE(windows.form15.windowState() & Qt::WindowMinimized);
    // The place is the screen's available area plus the window's offset, e.g. an area at (0, 0)
    // gives (55, 33).
    EXPECT_EQ(windows.form15.pos(), area.topLeft() + QPoint(55, 33));

    minimizedAwayFromItsPlace(*form);
    windows.form15.SpeedButton26Click();
    EXPECT_FALSE(form->windowState() & Qt::WindowMinimized);
    EXPECT_EQ(form->pos(), area.topLeft() + QPoint(37, 21));
}

// Buttons 13, 28 and 36 depend on being online and on an installed tool, and button 39 on a
// terrain grid, which this fixture does not write.
TEST_F(Form1ToolbarTest, ResultEnablesToolsByEnvironment)
{
    environment.OnlineAvailable = true;
    int natureCalls = 0;
    form->Tools.QueryNatureInfo = [&](long double, long double) { ++natureCalls; };
    form->Tools.Show3DView = [](long double, long double) {};
    ComputePrague(*form);
    EXPECT_TRUE(form->SpeedButton(13)->isEnabled());
    EXPECT_TRUE(form->SpeedButton(28)->isEnabled());
    EXPECT_TRUE(form->SpeedButton(36)->isEnabled());
    EXPECT_FALSE(form->SpeedButton(39)->isEnabled()) << "no terrain grid";
    form->SpeedButton(36)->click();
    EXPECT_EQ(natureCalls, 1);
    // DisableToolbar switches off even button 3, which start-up leaves on.
    form->DisableToolbar();
    EXPECT_FALSE(form->SpeedButton(3)->isEnabled());
    EXPECT_FALSE(form->SpeedButton(36)->isEnabled());
}

// Without Ident.bin, the hints of buttons 21, 25, 33 and 29 name that file and the program folder,
// and those of 39 and 41 name srtm_cz.bin.
TEST_F(Form1ToolbarTest, ToolsOffForAMissingFileSayWhichAndWhere)
{
    ComputePrague(*form);
    const auto hint = [&](int number) { return QStringToCp1250(form->SpeedButton(number)->toolTip()); };
    for (int number : {21, 25, 33, 29}) {
        EXPECT_NE(hint(number).find("Ident.bin"), std::string::npos) << number << ": " << hint(number);
        EXPECT_NE(hint(number).find(environment.ProgramDir), std::string::npos) << number;
    }
    for (int number : {39, 41})
        EXPECT_NE(hint(number).find("srtm_cz.bin"), std::string::npos) << number << ": " << hint(number);
    // The tool's own hint comes first, and the note on the missing file follows after a line
    // break.
    EXPECT_EQ(hint(33).substr(0, hint(33).find('\n')), "Editor identických bodů") << "the tool's own hint first";
    EXPECT_EQ(hint(13).find("Nedostupné"), std::string::npos) << "a tool off for no file says nothing of one";

    // With the database beside the program the hints are the tools' own again.
    std::ofstream(dir.path() / "Ident.bin").put('\0');
    // Both the file and the flag are set before RefreshToolButtons rebuilds the hints.
    environment.IdentBinPresent = true;
    form->RefreshToolButtons();
    EXPECT_EQ(hint(33), "Editor identických bodů");
    EXPECT_EQ(hint(21), "Výpočet lokálních transformačních parametrů");
    // Button 41 still names srtm_cz.bin, because that grid is still absent.
    EXPECT_NE(hint(41).find("srtm_cz.bin"), std::string::npos);
}

// The link is percent-encoded: blanks become %20 and the "č" becomes its UTF-8 bytes %C4%8D.
TEST_F(Form1ToolbarTest, ShiftClickOpensThePortalWithAnEscapedLink)
{
    environment.OnlineAvailable = true;
    ComputePrague(*form);
    QToolButton* map = form->SpeedButton(13);
    QTest::mouseClick(map, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(platform.urlOpener.opened.size(), 1u);
    const std::string& url = platform.urlOpener.opened[0];
    EXPECT_EQ(url.find(' '), std::string::npos);
    EXPECT_NE(url.find("@ad=poloha%20vypo%C4%8Dtena%20programem%20ZEMETRAX@"), std::string::npos) << url;
    // Ctrl+Shift is a plain click: the map window, which this build lacks.
    QTest::mouseClick(map, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    // No second link is opened, so the Ctrl+Shift click did not take the portal branch.
    EXPECT_EQ(platform.urlOpener.opened.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown.size(), 1u) << "the missing map window is said, not silent";
}

// A Shift press opens the web viewer at the point, whose coordinates appear negated in the link,
// and it swallows the click that follows.
TEST_F(Form1ToolbarTest, ShiftPressOnCadastreOpensOnlyTheViewer)
{
    environment.OnlineAvailable = true;
    std::vector<bool> queries;
    form->Tools.ShowCadastralInfo = [&](bool adminOnly, long double, long double) {
        queries.push_back(adminOnly);
        return true;
    };
    ComputePrague(*form);
    QToolButton* cadastre = form->SpeedButton(28);
    QTest::mouseClick(cadastre, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(platform.urlOpener.opened.size(), 1u);
    EXPECT_NE(platform.urlOpener.opened[0].find("x=-740000&y=-1045000"), std::string::npos);
    EXPECT_TRUE(queries.empty()) << "the click after a Shift press does nothing";
    // A plain click asks for the full cadastral information, so adminOnly is false.
    QTest::mouseClick(cadastre, Qt::LeftButton);
    EXPECT_EQ(queries, std::vector<bool>{false});
}

TEST_F(Form1ToolbarTest, Shortcuts)
{
    QWidget* target = form->FloatEdit8;
    EXPECT_FALSE(environment.OnlineAvailable);
    QTest::keyClick(target, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(environment.OnlineAvailable) << "only exactly Ctrl";
    QTest::keyClick(target, Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(environment.OnlineAvailable);
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(LastMessage(), "Připojení k internetu manuálně verifikováno");
    QTest::keyClick(target, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(platform.messageBox.shown.size(), 1u) << "already online: nothing";

    // Each Ctrl+G toggles LocalParamButtonAlt and swaps which of buttons 21 and 25 is visible.
    QTest::keyClick(target, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(mainState.LocalParamButtonAlt);
    EXPECT_TRUE(form->SpeedButton(21)->isHidden());
    QTest::keyClick(target, Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(form->SpeedButton(21)->isHidden());
    EXPECT_TRUE(form->SpeedButton(25)->isHidden());

    std::vector<int> modes;
    form->Tools.ApplyHeightMode = [&](int t) {
        modes.push_back(t);
        HeightModeLabels labels;
        labels.planeCaption = "Hel(WGS84) [m]";
        return labels;
    };
    // Alt+W passes height mode 3 to the tool, shows the caption the tool returns on Label12 and
    // checks the third height menu item.
    QTest::keyClick(target, Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(modes, std::vector<int>{3});
    EXPECT_EQ(QStringToCp1250(form->Label12->text()), "Hel(WGS84) [m]");
    EXPECT_TRUE(form->HeightMenuItems[2]->isChecked());

    // Shift+M switches to the map view only while it is open; otherwise it types.
    bool mapViewOpen = false;
    int switches = 0;
    form->Tools.SwitchToMapView = [&] {
        // Adding the bool counts only the switches made while the map view is open.
        switches += mapViewOpen;
        return mapViewOpen;
    };
    QTest::keyClick(form->Edit47, 'M', Qt::ShiftModifier);
    EXPECT_EQ(Text(form->Edit47), "M");
    mapViewOpen = true;
    QTest::keyClick(form->Edit47, 'M', Qt::ShiftModifier);
    // Edit47 still holds a single "M": while the map view is open, the key switches to it instead
    // of typing.
    EXPECT_EQ(Text(form->Edit47), "M");
    EXPECT_EQ(switches, 1);

    form->DisableToolbar();
    QTest::keyClick(target, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_N, Qt::AltModifier);
    // Two Ctrl+G presses above left the flag false, so a working shortcut here would have set it
    // true.
    EXPECT_FALSE(mainState.LocalParamButtonAlt) << "no shortcut during a batch run";
    // Alt+N would have added a height mode if shortcuts still worked after DisableToolbar.
    EXPECT_EQ(modes.size(), 1u);
}

// Installing ShowOptions enables button 1 once the buttons are refreshed, and the options it sets
// are applied to Edit1 after the click.
TEST_F(Form1ToolbarTest, OptionsMayAllowTypingTheDesignation)
{
    form->Tools.ShowOptions = [] { settings.AllowSheetNameEdit = true; };
    form->RefreshToolButtons();
    ASSERT_TRUE(form->SpeedButton(1)->isEnabled());
    EXPECT_TRUE(form->Edit1->isReadOnly());
    form->SpeedButton(1)->click();
    EXPECT_FALSE(form->Edit1->isReadOnly()) << "the ZM page is active";
}

TEST_F(Form1ToolbarTest, ElevationToolRefusesAPointOutside)
{
    std::vector<std::pair<long double, long double>> opened;
    form->Tools.ShowElevationWindow = [&](long double x, long double y) { opened.emplace_back(x, y); };
    // These coordinates lie outside the republic, so the tool is refused with a message before any
    // window is opened.
    mainState.CurrentJtskX = 1045000.0L;
    mainState.CurrentJtskY = 300000.0L;  // far west of the republic
    form->SpeedButton35Click();
    EXPECT_EQ(LastMessage(), "Bod leží mimo území ČR");
    EXPECT_TRUE(opened.empty());
}

TEST_F(Form1ToolbarTest, GpsProgramIsRaisedNotStartedAgain)
{
    environment.G7ToWinPath = "/opt/g7towin.exe";
    probe.windowTitles = {"G7ToWin - waypoints", "Editor", "G7ToWin"};
    form->SpeedButton8Click();
    // Two of the three titles match the program's name, and each match is raised instead of
    // starting the program again.
    EXPECT_EQ(probe.raised.size(), 2u);
    EXPECT_TRUE(platform.urlOpener.opened.empty());
    // A title in lower case does not match, so the program's path is opened.
    probe.windowTitles = {"g7towin"};  // case matters
    form->SpeedButton8Click();
    EXPECT_EQ(platform.urlOpener.opened, std::vector<std::string>{"/opt/g7towin.exe"});
}

TEST_F(Form1ToolbarTest, CloseDeletesTheWorkingFolder)
{
    // A file inside TempMap shows that closing the window removes the folder together with its
    // contents.
    test::WriteFileBytes(TempMapFile("mapa.png"), "x");
    form->FormClose();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "TempMap"));
}

} // namespace
} // namespace zx::test
