// The identical points opened from the local-parameter window: the ticks
// shown filled, and the selection handed back.
#include "tests/maps_ui/map_window_fixture.h"

#include "batch/batch_run.h"
#include "core/computed_points.h"
#include "localparams/ident_points.h"
#include "localparams/selection_frame.h"
#include "localparams/ui/check_table_window.h"
#include "localparams/ui/ident_sketch.h"
#include "localparams/ui/local_param_window.h"
#include "tests/support/local_shift_points.h"

#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

#include <functional>

namespace zx::test {
namespace {

// Adds to the map-window fixture the two local-parameter windows, wired to the main window and the
// map window, and seeds the global identical-point list that those windows and the map read. SetUp
// builds form16 before form15, and TearDown destroys them in the reverse order, because form15 is
// constructed over a reference to *form16.
class IdentViewTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        // identList is shared state outside the fixture, so it is cleared to its defaults before
        // seeding; otherwise a list from an earlier test would leak in.
        identList = IdentListState{};
        form16 = std::make_unique<TForm16>();
        // TForm15 keeps a reference to form16, so form16 has to exist first.
        form15 = std::make_unique<TForm15>(*form16);
        InstallIdentMapLinks(*form, *form15, *form22);
        // The first map point has an empty name and is the centre of the selection. Each of the
        // other two lies 400 off the centre in both X and Y. The map list has one more entry than
        // IdentPointList, whose entry i belongs to map point i + 1.
        identList.IdentMapPoints = {{1045000, 740000, "", 0, 0},
                                    {1045400, 740400, "0012345", 0, 0},
                                    {1044600, 739600, "0012346", 0, 0}};
        // Only the two named points get a tick entry: 0012345 is ticked and 0012346 is not, which
        // the drawing test reads as red and white.
        identList.IdentPointList.resize(2);
        identList.IdentPointList[0].Tick = true;
        identList.IdentPointList[1].Tick = false;
        // The list starts out as unchanged, so nothing reloads it before the map is opened.
        identList.IdentListChanged = false;
        identList.IdentSelectionFromMap = true;  // as the window's activation leaves it
    }
    void TearDown() override
    {
        // The window holding the reference goes first, then the window it refers to.
        form15.reset();
        form16.reset();
        // This clears the shared list again so that the next test does not inherit the ticks
        // changed here.
        identList = IdentListState{};
        MapWindowTest::TearDown();
    }
    // Reads one pixel of the map window's Image1 picture. Together with JtskToPixel, it checks the
    // colour drawn at a point's coordinates.
    QColor Pixel1(PixelPoint p) const { return form22->Image1->Picture.pixelColor(p.x, p.y); }

    std::unique_ptr<TForm16> form16;
    std::unique_ptr<TForm15> form15;
};

TEST_F(IdentViewTest, TickedPointsFilledUntickedWhite)
{
    form15->Links.ShowIdenticalPointsMap();
    EXPECT_EQ(form22->windowTitle(), Q(u"Zobrazení identických bodů"));
    EXPECT_EQ(mapState.MapViewMode, 1);
    EXPECT_TRUE(mapState.IdentViewOpen);
    // There are three map points, indexed 0 to 2, so the last index is 2.
    EXPECT_EQ(transPoints.TransIdentLastIndex, 2);
    const ViewGeometry& view = mapState.IdentView;
    // The centre of the selection: a green circle.
    EXPECT_EQ(Pixel1(JtskToPixel(view, 1045000, 740000)), QColor(0, 128, 0));
    // 0012345 is ticked in IdentPointList[0] and is drawn red. 0012346 is unticked and stays
    // white.
    EXPECT_EQ(Pixel1(JtskToPixel(view, 1045400, 740400)), QColor(255, 0, 0));
    EXPECT_EQ(Pixel1(JtskToPixel(view, 1044600, 739600)), QColor(255, 255, 255));
    // Opening the map from the local-parameter window enables the hand-over button (9) and button
    // 27.
    EXPECT_TRUE(form22->SpeedButton(9)->isEnabled());
    EXPECT_TRUE(form22->SpeedButton(27)->isEnabled());
}

TEST_F(IdentViewTest, SelectionHandedBack)
{
    form15->Links.ShowIdenticalPointsMap();
    // The selection is indexed like the map points, with index 0 for the centre. So {false, false,
    // true} unticks 0012345 and ticks 0012346. Shift+click on button 9 copies entry i + 1 into
    // IdentPointList[i].
    transPoints.TransIdentSelection = {false, false, true};
    QTest::mouseClick(form22->SpeedButton(9), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FALSE(identList.IdentPointList[0].Tick);
    EXPECT_TRUE(identList.IdentPointList[1].Tick);
}

// Shift+U and Shift+P of the map window bring the main window and the
// local-parameter window back, restored, to their centred places.
TEST_F(IdentViewTest, ShiftUAndShiftPPlaceTheWindowsAtTheirOffsets)
{
    // All expected positions are measured from the top-left of the primary screen's available
    // area.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The local-parameter window is centred when it is made.
    EXPECT_NEAR(2 * form15->ParamFormOffsetX + form15->frameGeometry().width(), area.width(), 1);
    EXPECT_NEAR(2 * form15->ParamFormOffsetY + form15->frameGeometry().height(), area.height(), 1);

    form15->Links.ShowIdenticalPointsMap();
    identList.IdentSelectionFromMap = true;
    // The offsets are changed only after the windows exist. Shift+U reads the main window's
    // offsets from environment, and Shift+P reads form15's own.
    environment.MainFormOffsetX = 37;
    environment.MainFormOffsetY = 21;
    form15->ParamFormOffsetX = 55;
    form15->ParamFormOffsetY = 33;
    const struct {
        const char* name;
        Qt::Key key;
        QWidget* window;
        QPoint place;
    } cases[] = {{"Shift+U", Qt::Key_U, form.get(), area.topLeft() + QPoint(37, 21)},
                 {"Shift+P", Qt::Key_P, form15.get(), area.topLeft() + QPoint(55, 33)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.window->show();
        // The window is moved off its place and minimized first, so the check proves that the key
        // both restores it and moves it.
        c.window->move(area.topLeft() + QPoint(250, 180));
        c.window->showMinimized();
        // The key is sent straight to the map window, where the shortcut is handled.
        QTest::keyClick(form22.get(), c.key, Qt::ShiftModifier);
        EXPECT_TRUE(c.window->isVisible());
        EXPECT_FALSE(c.window->windowState() & Qt::WindowMinimized);
        EXPECT_EQ(c.window->pos(), c.place);
    }
    // Without the selection from the map Shift+P leaves the window where it is.
    identList.IdentSelectionFromMap = false;
    // This is the same displaced spot as before, so an unchanged position shows the key did
    // nothing.
    form15->move(area.topLeft() + QPoint(250, 180));
    QTest::keyClick(form22.get(), Qt::Key_P, Qt::ShiftModifier);
    EXPECT_EQ(form15->pos(), area.topLeft() + QPoint(250, 180));
}

// The map's hand-over button follows the local-parameter window's own flags:
// once that window refills its list or closes, the selection made on the
// map belongs to a list that is gone, and neither a later zoom nor a press
// may bring it back.
TEST_F(IdentViewTest, HandOverStaysOffOnceTheListIsGone)
{
    // A and B lie 500 off the centre used below in both axes, D lies 2000 off and E 3500 off. The
    // list that is loaded holds A, B and D but not E.
    WriteIdentBin(dir.file("Ident.bin"), {DatabasePoint("A", 1045500, 740500), DatabasePoint("B", 1044500, 739500),
                                          DatabasePoint("D", 1047000, 742000), DatabasePoint("E", 1048500, 743500)});
    environment.IdentBinPresent = true;
    environment.IdentBinPath = dir.file("Ident.bin").string();
    // Looks a point up by name. A missing point is recorded as a failure and read as unticked.
    const auto tickOf = [](const std::string& name) {
        for (const IdentPoint& p : identList.IdentPointList)
            if (p.Name == name)
                return p.Tick;
        ADD_FAILURE() << name << " not listed";
        return false;
    };
    const struct {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"the list reloaded around D",
         [this] {
             // The sketch gives one pixel per listed point, in the order of IdentPointList. D's
             // index therefore picks D's pixel for the move and the right press that re-centres
             // the list on D.
             const auto pixels = IdentSketchPixels(identList.IdentSelectionCentre, identList.IdentPointList,
                                                   identList.IdentSearchRadius);
             std::size_t d = 0;
             while (identList.IdentPointList.at(d).Name != "D")
                 ++d;
             form15->Image1MouseMove(Qt::NoModifier, pixels[d].column, pixels[d].row);
             form15->Image1MouseDown(Qt::RightButton, Qt::NoModifier, pixels[d].column, pixels[d].row);
             ASSERT_EQ(identList.IdentSelectionCentre.Name, "D");
         }},
        {"the local-parameter window closed", [this] { form15->close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh list and a fresh window, so the second case does not
        // inherit the window the first case closed.
        identList = IdentListState{};
        form15 = std::make_unique<TForm15>(*form16);
        InstallIdentMapLinks(*form, *form15, *form22);
        // The window is shown around the same centre, then activated, which loads the list from
        // Ident.bin.
        form15->ShowFromMainWindow(false, CentreAt(1045000, 740000, 300));
        form15->FormActivate();
        ASSERT_EQ(identList.IdentPointList.size(), 3u);  // A, B, D
        // This opens the identical points on the map, which enables the map's hand-over button.
        form15->SpeedButton9Click();
        ASSERT_TRUE(form22->SpeedButton(9)->isEnabled());
        // The map's selection now differs from the list, so a hand-over that still worked would
        // change A's tick.
        transPoints.TransIdentSelection[1] = false;  // A unticked on the map
        c.leave();
        // This snapshot, taken after leaving, is what every later tick is compared with by name.
        const std::vector<IdentPoint> ticks = identList.IdentPointList;
        EXPECT_FALSE(form22->SpeedButton(9)->isEnabled());
        // Zooming redraws the map and refreshes its buttons, which must not re-enable the
        // hand-over.
        form22->SpeedButton(1)->click();  // zoom in
        EXPECT_FALSE(form22->SpeedButton(9)->isEnabled());
        // A Shift+click on the disabled button must leave the size of the list and every tick as
        // they were.
        QTest::mouseClick(form22->SpeedButton(9), Qt::LeftButton, Qt::ShiftModifier);
        ASSERT_EQ(identList.IdentPointList.size(), ticks.size());
        for (const IdentPoint& p : ticks)
            EXPECT_EQ(tickOf(p.Name), p.Tick) << p.Name;
    }
}

// "výběr relevantních identických bodů" of the main window after a batch run:
// the database points within the frame around the run's points are listed.
TEST_F(IdentViewTest, MainWindowSelectsIdentPointsAroundBatchPoints)
{
    // NEAR1 and NEAR2 lie within a few km of the batch points. FAR lies 30 km off in both X and Y
    // and must not be listed.
    WriteIdentBin(dir.file("Ident.bin"), {DatabasePoint("NEAR1", 1045500, 740500), DatabasePoint("NEAR2", 1043000, 738000),
                                          DatabasePoint("FAR", 1075000, 770000)});
    environment.IdentBinPresent = true;
    environment.IdentBinPath = dir.file("Ident.bin").string();
    // The computed points are stored from index 1. A at (1044000, 739000) and B at (1046000,
    // 741000) put the frame's centre at their midpoint, (1045000, 740000).
    computedPoints.ComputedPointCount = 2;
    computedPoints.MapPointData[1] = {1044000, 739000, "A"};
    computedPoints.MapPointData[2] = {1046000, 741000, "B"};
    // A points file name makes the run count as a batch run whose points can be used.
    computedPointFlags.ComputedPointsFile = "BODY.ZMX";
    // The main window installs this tool. The assert stops the test before calling an empty one.
    ASSERT_TRUE(form->Tools.SelectRelevantIdentPoints);
    form->Tools.SelectRelevantIdentPoints();
    const SelectionFrameRecord& frame = selectionFrames.IdentSelectionFrame;
    EXPECT_TRUE(frame.Active);
    EXPECT_EQ(frame.CentreX, 1045000);
    EXPECT_EQ(frame.CentreY, 740000);
    EXPECT_EQ(frame.DistanceKm, 4);
    ASSERT_EQ(identList.IdentPointList.size(), 2u);
    EXPECT_EQ(transPoints.TransComputedCount, 2);
    EXPECT_TRUE(computedPointFlags.RelevantIdentSelection);
    // Both the main window's button 26 and the map's button 27 follow the new relevant selection.
    EXPECT_TRUE(form->SpeedButton(26)->isEnabled());
    EXPECT_TRUE(form22->SpeedButton(27)->isEnabled());
    // These globals were set only by this test and are put back to their defaults here.
    computedPoints.ComputedPointCount = 0;
    batchRun = BatchRunVars{};
    selectionFrames = SelectionFrames{};
}

} // namespace
} // namespace zx::test
