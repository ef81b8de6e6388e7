// The points of the last batch run in the computed-points view: the hull
// read-outs, the hatched hull, the shapefile lines and the points of the
// identical-point database.
#include "tests/maps_ui/map_window_fixture.h"

#include "batch/batch_run.h"
#include "core/computed_points.h"
#include "core/etrs_jtsk.h"
#include "widgets/rs_graphic_controls.h"
#include "tests/support/ident_bin_writer.h"

#include <QCheckBox>
#include <QToolButton>

namespace zx::test {
namespace {

class ComputedPointsViewTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        ResetOnHeap(computedPoints);
    }
    void TearDown() override
    {
        batchRun = BatchRunVars{};
        ResetOnHeap(computedPoints);
        MapWindowTest::TearDown();
    }
    // A 2 km × 1 km rectangle of points round Prague (X down, Y left).
    static void BatchOf(int count)
    {
        const JtskPoint corners[] = {{1045000, 740000}, {1046000, 740000}, {1046000, 742000}, {1045000, 742000}};
        for (int i = 1; i <= count; ++i) {
            MapPointRecord& r = computedPoints.MapPointData[static_cast<std::size_t>(i)];
            r.X = corners[(i - 1) % 4].X;
            r.Y = corners[(i - 1) % 4].Y;
            r.Name = "P" + std::to_string(i);
        }
        computedPoints.ComputedPointCount = count;
        computedPointFlags.FilePointsAvailable = true;  // as the run leaves a small set
    }
};

TEST_F(ComputedPointsViewTest, HullFiguresAndHatch)
{
    BatchOf(4);
    form->Tools.ShowBatchPointsMap();
    EXPECT_TRUE(form22->windowTitle().startsWith(Q(u"Zobrazení bodů ze souboru ")));
    EXPECT_EQ(form22->rsGraphicEdit20->Text().trimmed(), QStringLiteral("2.0000"));  // km²
    EXPECT_EQ(form22->rsGraphicEdit3->Text().trimmed(), QStringLiteral("6.0000"));   // km
    ASSERT_TRUE(form22->CheckBox4->isEnabled());
    const ViewGeometry& view = mapState.ComputedView;
    const PixelPoint inside = JtskToPixel(view, 1045500, 741000);
    const auto hatched = [&] {
        for (int dx = 0; dx < 12; ++dx)
            if (Pixel2(inside.x + dx, inside.y) != QColor(250, 250, 240))
                return true;
        return false;
    };
    EXPECT_FALSE(hatched());
    const int before = fetches;
    form22->CheckBox4->click();
    EXPECT_TRUE(hatched());
    EXPECT_EQ(fetches, before);
}

TEST_F(ComputedPointsViewTest, FewerThanThreePointsHaveNoHull)
{
    BatchOf(2);
    form->Tools.ShowBatchPointsMap();
    EXPECT_EQ(form22->rsGraphicEdit20->Text(), QStringLiteral("0"));
    EXPECT_EQ(form22->rsGraphicEdit3->Text(), QStringLiteral("0"));
    EXPECT_FALSE(form22->CheckBox4->isEnabled());
}

// A polygon shapefile's ring: the caption names the input, and its red lines
// are drawn once "Zapnout/vypnout vykreslení shape polygonů" is on.
TEST_F(ComputedPointsViewTest, ShapefileRingOnRequest)
{
    BatchOf(4);
    const int links[] = {0, 4, 1, 2, 3};
    for (int i = 1; i <= 4; ++i)
        computedPoints.ShpPointLinks[static_cast<std::size_t>(i)] = links[i];
    batchRun.ShpLineInput = true;
    computedPointFlags.ComputedPointsFile = "PARCELY.SHP";
    form->Tools.ShowBatchPointsMap();
    EXPECT_EQ(form22->windowTitle(), Q(u"Zobrazení bodů ze souboru PARCELY.SHP"));
    const PixelPoint edge = JtskToPixel(mapState.ComputedView, 1045500, 740000);
    EXPECT_NE(Pixel2(edge.x, edge.y), QColor(255, 0, 0));
    ASSERT_TRUE(form22->SpeedButton(16)->isEnabled());
    form22->SpeedButton(16)->click();
    EXPECT_EQ(Pixel2(edge.x, edge.y), QColor(255, 0, 0));
    // Points of a point shapefile are not joined.
    batchRun.ShpLineInput = false;
    form->Tools.ShowBatchPointsMap();
    EXPECT_FALSE(form22->SpeedButton(16)->isEnabled());
}

TEST_F(ComputedPointsViewTest, IdenticalPointDatabase)
{
    // One usable database point 200 m beside the view's centre.
    IdentBinPoint point;
    point.id = "0012";
    point.record.Usable = true;
    long double lat = 0, lon = 0, h = 0;
    JtskToEtrs89Geo(lat, lon, h, 1045000.0L, 740200.0L, 300.0L);
    point.record.B = lat;
    point.record.L = lon;
    point.record.h = h;
    WriteIdentBin(dir.file("Ident.bin"), {point});
    environment.IdentBinPath = dir.file("Ident.bin").string();
    environment.IdentBinPresent = true;
    ShowPragueInMap();
    const PixelPoint p = JtskToPixel(mapState.ComputedView, 1045000.0L, 740200.0L);
    EXPECT_EQ(p, (PixelPoint{350, 300}));
    EXPECT_NE(Pixel2(p.x, p.y), QColor(255, 0, 0));
    ASSERT_TRUE(form22->SpeedButton(17)->isEnabled());
    form22->SpeedButton(17)->click();
    // A red diamond, filled as the record is usable.
    EXPECT_EQ(Pixel2(p.x, p.y), QColor(255, 0, 0));
    // A damaged database draws nothing and does not fail the redraw.
    WriteFileBytes(dir.file("Ident.bin"), "short");
    form22->RefreshForeground();
    EXPECT_NE(Pixel2(p.x, p.y), QColor(255, 0, 0));
}

} // namespace
} // namespace zx::test
