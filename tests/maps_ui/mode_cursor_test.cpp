// The cursor of a map window's mode outlives the pointer's movements: away
// from a point the picture shows the mode's cursor, over a point the hand
// (the lens input keeps its cross there too), and after the mode the default.
#include "tests/maps_ui/map_window_fixture.h"

#include <QToolButton>

namespace zx::test {
namespace {

// Checks the cursor a map picture shows while a mode is on, for the elevation and lens modes of
// the user map and the elevation mode of the computed view. Enter puts one point on the chosen
// window's picture, turns the mode on, and records the window, source id, picture and the point's
// pixel. MoveTo sends a movement through PictureMouseMove and reads the picture's cursor shape.
// Leave ends the mode the way it was begun. Enter must come first, since window and picture start
// null.
enum class Mode { UserMapElevation, UserMapLens, ComputedViewElevation };

struct CursorCase {
    const char* name;
    Mode mode;
    Qt::CursorShape away, overPoint;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

class ModeCursorTest : public MapWindowTest, public ::testing::WithParamInterface<CursorCase> {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        environment.SrtmPresent = true;
        // A no-op handler, so elevation mode never opens a real analysis.
        terrainEntries.ShowElevationAnalysis = [](long double, long double) {};
    }

    // The window with one point on its picture, in the mode asked for.
    void Enter(Mode mode)
    {
        if (mode == Mode::ComputedViewElevation) {
            ShowPragueInMap();  // the computed point at (400, 302)
            window = form22.get();
            source = kComputedViewSource;
            picture = form22->Image2;
            point = {400, 302};
            // Button 20 toggles the elevation mode: one click turns it on.
            window->SpeedButton(20)->click();
            ASSERT_TRUE(mapState.ElevModeMapView);
            return;
        }
        form29->ShowUserPointsMap();
        form29->ShowPointUserMap(742000.0L, 1044000.0L);
        JTSKUser u;
        u.X = 1044000.0L;
        u.Y = 742000.0L;
        u.Name = "Kříž";
        AddUserPoint(userPointStore, u);
        dataLayers.BasicLayerHasPoints = true;
        form29->FillPointList();
        form29->RefreshUserMap();
        window = form29.get();
        source = kUserMapSource;
        picture = form29->Image1;
        // The point's pixel comes from the store only after RefreshUserMap has placed it.
        point = {userPointStore.UserPoints[1].ScreenX, userPointStore.UserPoints[1].ScreenY};
        if (mode == Mode::UserMapElevation) {
            window->SpeedButton(20)->click();
            ASSERT_TRUE(mapState.ElevModeUserMap);
        } else {
            // Set before Ctrl+U; the assertion then confirms the lens polygon input is on.
            blendState.HistPictureReady = true;
            QTest::keyClick(form29->Image1, Qt::Key_U, Qt::ControlModifier);
            ASSERT_TRUE(mapTools.Lens.LensPolygonMode);
        }
    }
    void Leave(Mode mode)
    {
        // The lens input ends with Escape; the elevation modes end with a second click on button
        // 20.
        if (mode == Mode::UserMapLens)
            QTest::keyClick(form29->Image1, Qt::Key_Escape);
        else
            window->SpeedButton(20)->click();
    }
    Qt::CursorShape MoveTo(int x, int y)
    {
        // Shift state 0 means no button is held, so the move only hovers.
        window->PictureMouseMove(source, 0, x, y);
        return picture->cursor().shape();
    }

    TMapWindowBase* window = nullptr;
    int source = 0;
    TMapPicture* picture = nullptr;
    PixelPoint point;
};

TEST_P(ModeCursorTest, ModeCursorStaysAwayFromPointsUntilTheModeEnds)
{
    const CursorCase& c = GetParam();
    Enter(c.mode);
    EXPECT_EQ(picture->cursor().shape(), c.away) << "at once, before any movement";
    EXPECT_EQ(MoveTo(point.x + 30, point.y + 20), c.away);
    // One pixel on from the last position, so this is a fresh movement that must not reset the
    // mode's cursor.
    EXPECT_EQ(MoveTo(point.x + 31, point.y + 20), c.away) << "and at every further movement";
    EXPECT_EQ(MoveTo(point.x, point.y), c.overPoint);
    EXPECT_FALSE(picture->HintText().empty()) << "the point's hint";
    EXPECT_EQ(MoveTo(point.x + 30, point.y + 20), c.away) << "back from the point";
    EXPECT_TRUE(picture->HintText().empty());

    Leave(c.mode);
    // With the mode over, the plain defaults return: the arrow away from the point and the hand
    // over it.
    EXPECT_EQ(MoveTo(point.x + 30, point.y + 20), Qt::ArrowCursor) << "the mode is over";
    EXPECT_EQ(MoveTo(point.x, point.y), Qt::PointingHandCursor);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ModeCursorTest,
    ::testing::Values(CursorCase{"UserMapElevation", Mode::UserMapElevation, Qt::UpArrowCursor, Qt::PointingHandCursor},
                      // The lens input holds the whole picture's cursor, over a point too.
                      CursorCase{"UserMapLens", Mode::UserMapLens, Qt::CrossCursor, Qt::CrossCursor},
                      CursorCase{"ComputedViewElevation", Mode::ComputedViewElevation, Qt::UpArrowCursor,
                                 Qt::PointingHandCursor}),
    [](const ::testing::TestParamInfo<CursorCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zx::test
