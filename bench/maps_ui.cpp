// Cost of the map pictures: a foreground redraw of the user map with 10,000
// registered points over the kept background (with and without names, at
// 800 × 620 and at 1920 × 1080), the computed-points view with 10,000 points
// and their hull, the creation of both map windows, and per pointer movement
// one frame of the pan preview (target 1 ms) and one rubber band erased and
// drawn again (target 0.2 ms).

#include <benchmark/benchmark.h>

#include "core/settings.h"
#include "mapdata/user_points.h"
#include "maps/map_state.h"
#include "maps/trans_points.h"
#include "maps/map_selections.h"
#include "maps/map_tools_state.h"
#include "maps/ui/map_picture.h"
#include "maps/ui/map_redraw.h"
#include "maps/ui/trans_map_window.h"
#include "maps/ui/user_map_window.h"

#include <QApplication>

#include <filesystem>
#include <memory>

namespace {

// One QApplication serves the whole process and is built on the first call. The static argc and
// argv outlive it, as Qt requires. The platform variable is set before construction, so the
// offscreen platform is chosen and no display is needed.
QApplication& Application()
{
    static int argc = 1;
    static char name[] = "bench_maps_ui";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

// TempMap in a folder of the benchmark's own.
void PrepareFolder()
{
    Application();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zx_bench_maps";
    // Every benchmark that calls this shares the one folder; create_directories leaves an existing
    // folder as it is.
    std::filesystem::create_directories(folder);
    zx::environment.ProgramDir = folder.string();
}

// 10,000 points spread over a view at zoom 13 round Prague, named "B1" ...
void FillUserPoints(int count)
{
    // The count is reset first, so a second call replaces the points rather than adding to them. i
    // % 100 picks the column and i / 100 the row, giving a 100 × 100 grid: X runs from 1,043,800
    // in 24 m steps to 1,046,176, Y from 738,400 in 32 m steps to 741,568, and i = 0 is named B1.
    zx::userPointStore.UserPointCount = 0;
    for (int i = 0; i < count; ++i) {
        zx::JTSKUser u;
        u.X = 1045000.0L - 1200.0L + 2400.0L * (i % 100) / 100;
        u.Y = 740000.0L - 1600.0L + 3200.0L * (i / 100) / 100;
        u.Name = "B" + std::to_string(i + 1);
        zx::AddUserPoint(zx::userPointStore, u);
    }
}

void UserMapForeground(benchmark::State& state, int width, int height, bool names)
{
    PrepareFolder();
    FillUserPoints(10000);
    zx::ViewGeometry& view = zx::mapState.UserMap;
    zx::SetPictureSize(view, width, height);
    view.Zoom = 13;
    view.CentreX = 1045000.0L;
    view.CentreY = 740000.0L;
    view.ShowNames = names;
    QImage picture = zx::NewMapPicture(width, height);
    zx::RedrawOutcome outcome;
    // This untimed first redraw, with RebuildBackground set, builds the background. Each timed
    // pass clears the flag again, so only the foreground over that kept background is measured.
    zx::mapState.RebuildBackground = true;
    zx::RedrawUserMap(picture, outcome);  // builds and keeps the background
    for (auto _ : state) {
        zx::mapState.RebuildBackground = false;
        zx::RedrawUserMap(picture, outcome);
        benchmark::DoNotOptimize(picture.constBits());
    }
    // The globals are reset so that the next benchmark in the process starts from an empty store
    // and the default map state.
    zx::userPointStore.UserPointCount = 0;
    zx::mapState = zx::MapState{};
}

void BM_UserMapForeground(benchmark::State& state)
{
    UserMapForeground(state, 800, 600, false);
}
BENCHMARK(BM_UserMapForeground)->Unit(benchmark::kMillisecond);

void BM_UserMapForegroundWithNames(benchmark::State& state)
{
    UserMapForeground(state, 800, 600, true);
}
BENCHMARK(BM_UserMapForegroundWithNames)->Unit(benchmark::kMillisecond);

void BM_UserMapForeground1920(benchmark::State& state)
{
    UserMapForeground(state, 1920, 1060, false);
}
BENCHMARK(BM_UserMapForeground1920)->Unit(benchmark::kMillisecond);

void BM_ComputedViewWithHull(benchmark::State& state)
{
    PrepareFolder();
    zx::TransPoints& tp = zx::transPoints;
    tp.TransComputedPoints.clear();
    // These are the same 100 × 100 positions as FillUserPoints, each named "B". The count is kept
    // equal to the vector's size.
    for (int i = 0; i < 10000; ++i)
        tp.TransComputedPoints.push_back({1045000.0L - 1200.0L + 2400.0L * (i % 100) / 100,
                                          740000.0L - 1600.0L + 3200.0L * (i / 100) / 100, "B", {}});
    tp.TransComputedCount = 10000;
    tp.PointsFromFile = true;
    zx::computedPointFlags.FilePointsAvailable = true;
    zx::mapState.ShowHullArea = true;
    zx::ViewGeometry& view = zx::mapState.ComputedView;
    view.Zoom = 13;
    view.CentreX = 1045000.0L;
    view.CentreY = 740000.0L;
    QImage picture = zx::NewMapPicture(800, 600);
    zx::RedrawOutcome outcome;
    // An untimed first redraw from the freshly set state comes before the timed passes with
    // RebuildBackground cleared.
    zx::RedrawComputedView(picture, outcome);
    for (auto _ : state) {
        // A pan: the hull's figures stay, its pixels follow the points.
        zx::mapState.RebuildBackground = false;
        zx::RedrawComputedView(picture, outcome);
        benchmark::DoNotOptimize(picture.constBits());
    }
    tp = zx::TransPoints{};
    zx::mapState = zx::MapState{};
}
BENCHMARK(BM_ComputedViewWithHull)->Unit(benchmark::kMillisecond);

void BM_MapWindowsCreated(benchmark::State& state)
{
    PrepareFolder();
    // Each iteration builds both windows and destroys them at its end, so the timing covers
    // construction and destruction together.
    for (auto _ : state) {
        auto form22 = std::make_unique<zx::TForm22>();
        auto form29 = std::make_unique<zx::TForm29>();
        benchmark::DoNotOptimize(form22.get());
        benchmark::DoNotOptimize(form29.get());
    }
    zx::mapState = zx::MapState{};
}
BENCHMARK(BM_MapWindowsCreated)->Unit(benchmark::kMillisecond);

void BM_PanPreviewFrame(benchmark::State& state)
{
    PrepareFolder();
    auto form22 = std::make_unique<zx::TForm22>();
    zx::ViewGeometry& view = zx::mapState.ComputedView;
    view.Zoom = 13;
    view.CentreX = 1045000.0L;
    view.CentreY = 740000.0L;
    // The view edges are computed once from the centre and zoom just set, before the press and
    // moves that use this view.
    zx::ComputeViewEdges(view);
    // The button is pressed once and never released, so every timed move is a drag. dx steps 3, 6,
    // …, 198, then wraps to 1 (201 % 200). The pointer goes to (400 + dx, 300 − dx / 2); for
    // example, dx 150 gives (550, 225).
    form22->PictureMouseDown(zx::kComputedViewSource, Qt::LeftButton, zx::kLeftButton, 400, 300);
    int dx = 0;
    for (auto _ : state) {
        dx = (dx + 3) % 200;
        form22->PictureMouseMove(zx::kComputedViewSource, zx::kLeftButton, 400 + dx, 300 - dx / 2);
    }
    // The window is destroyed before the shared map and tool states it worked on are reset.
    form22.reset();
    zx::mapState = zx::MapState{};
    zx::mapTools = zx::MapTools{};
}
BENCHMARK(BM_PanPreviewFrame)->Unit(benchmark::kMillisecond);

void BM_RubberBandEraseAndDraw(benchmark::State& state)
{
    Application();
    zx::TMapPicture picture;
    zx::PixelPoint corner{300, 250};
    zx::PixelPoint previous = corner;
    for (auto _ : state) {
        // The corner's x cycles 305, 310, … within 300..595, and y runs 303, 356, 409, 262, …
        // within 250..449. Each pass inverts the old outline from (100, 100) to previous, then
        // draws the new one to corner.
        corner = {300 + (corner.x + 5) % 300, 250 + (corner.y + 3) % 200};
        picture.DrawInverted(zx::RectangleOutline({100, 100}, previous), Qt::black, 2);
        picture.DrawInverted(zx::RectangleOutline({100, 100}, corner), Qt::black, 2);
        previous = corner;
    }
}
BENCHMARK(BM_RubberBandEraseAndDraw)->Unit(benchmark::kMicrosecond);

} // namespace
