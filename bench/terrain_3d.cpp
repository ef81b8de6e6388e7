// The 3D terrain view on a cone grid: one rendering, one with the fit pass,
// the 12 frames of a rotation by 30°, and a grid built from the local grid
// file at zoom 11.

#include "bench/bench_support.h"
#include "bench/terrain_grid.h"

#include "terrain/terrain_grid_3d.h"
#include "terrain/view3d_render.h"
#include "terrain/view3d_settings.h"

#include <cmath>

namespace {

void UseConeGrid()
{
    // The static initialiser fills the shared grid only once per process, and later calls return
    // at once. Each cell gets a cone: 800 at column 400, row 300, falling by one per cell of
    // distance to a floor of 300 from distance 500 on; for example, (700, 300) gives 500. Min, max
    // and mid are set to match, with mid the halfway value of 550.
    static const bool filled = [] {
        zx::View3DGridState& g = zx::view3DGrid;
        for (int x = 0; x < zx::kGrid3DColumns; ++x)
            for (int y = 0; y < zx::kGrid3DRows; ++y)
                g.Terrain3DGrid.At(x, y) = std::max(300.0, 800.0 - std::hypot(x - 400.0, y - 300.0));
        g.Terrain3DMinHeight = 300;
        g.Terrain3DMaxHeight = 800;
        g.Terrain3DMidHeight = 550;
        g.Terrain3DVerticalScale = 1;
        g.View3DZoom = 13;
        return true;
    }();
    (void)filled;
}

void RenderFrame(benchmark::State& state)
{
    UseConeGrid();
    zx::view3D = zx::View3DView{};
    zx::view3D.ReliefColours = true;
    zx::Render3DView(zx::view3D, zx::view3DGrid, nullptr);  // the fit, once
    // These timed renders reuse the fit made by the untimed call above.
    for (auto _ : state)
        zx::Render3DView(zx::view3D, zx::view3DGrid, nullptr);
}

void RenderFrameWithFit(benchmark::State& state)
{
    UseConeGrid();
    zx::view3D = zx::View3DView{};
    zx::view3D.ReliefColours = true;
    for (auto _ : state) {
        // Clearing the fit factor and setting the refit flag before each render makes every timed
        // pass redo the fit.
        zx::view3D.View3DFitFactor = 0;
        zx::view3D.View3DRefitNeeded = true;
        zx::Render3DView(zx::view3D, zx::view3DGrid, nullptr);
    }
}

void RotationTwelveFrames(benchmark::State& state)
{
    UseConeGrid();
    zx::view3D = zx::View3DView{};
    zx::view3D.MapWire = true;
    for (auto _ : state) {
        zx::view3D.View3DRotating = true;
        // value starts at 45 and steps by 30, wrapping past 180 to stay within −180..180. It runs
        // 75, 105, 135, 165, then 195 becomes −165, and continues through −15 and 15 back to 45,
        // which ends the loop after 12 renders. Each frame clears the fit factor and recomputes
        // TwoFacesVisible for its rotation.
        int value = 45;
        do {
            zx::view3D.View3DFitFactor = 0;
            value += 30;
            if (value > 180)
                value -= 360;
            zx::view3D.Rotation = value;
            zx::view3D.TwoFacesVisible = zx::TwoFacesShow(zx::View3DRotation(zx::view3D), 45, 75);
            zx::Render3DView(zx::view3D, zx::view3DGrid, nullptr);
        } while (value != 45);
        zx::view3D.View3DRotating = false;
    }
}

void LocalGridBuildZoom11(benchmark::State& state)
{
    zx::bench::UseBenchTerrainGrid();
    zx::view3DGrid.View3DCentreX = 1'043'210;
    zx::view3DGrid.View3DCentreY = 744'120;
    zx::view3DGrid.View3DZoom = 11;
    for (auto _ : state) {
        // A fresh request is made each pass and handed over with an empty second argument.
        zx::View3DRequest request;
        benchmark::DoNotOptimize(zx::BuildElevationGrid3D(request, {}));
    }
}

} // namespace

BENCHMARK(RenderFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderFrameWithFit)->Unit(benchmark::kMillisecond);
BENCHMARK(RotationTwelveFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(LocalGridBuildZoom11)->Unit(benchmark::kMillisecond);
