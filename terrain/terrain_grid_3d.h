#pragma once

// The terrain behind the 3D view: one height per pixel of the 800 × 600
// picture that a map window shows around its centre at its zoom level.
// Heights are sampled every c-th column and row, from the local grid file or
// from the terrain model's web service, and filled bilinearly between the
// samples.  The grid and its statistics live for the whole run.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace zx {

inline constexpr int kGrid3DColumns = 800;
inline constexpr int kGrid3DRows = 600;
inline constexpr int kGrid3DCells = kGrid3DColumns * kGrid3DRows;

// 800 × 600 heights in metres, column-major: the 600 rows of column x, then column x + 1.
struct Terrain3DHeights {
    std::vector<double> cells = std::vector<double>(kGrid3DCells);
    double& At(int x, int y) { return cells[static_cast<std::size_t>(x) * kGrid3DRows + static_cast<std::size_t>(y)]; }
    double At(int x, int y) const
    {
        return cells[static_cast<std::size_t>(x) * kGrid3DRows + static_cast<std::size_t>(y)];
    }

    bool operator==(const Terrain3DHeights&) const = default;
};

struct View3DLastBuildRecord {
    long double CentreX = 0.0L, CentreY = 0.0L;
    int Zoom = 0;
    bool Refine = false;
    bool LocalProfile = false;
    int LocalArea = 0;  // 1..3 for a local profile, 0 otherwise

    bool operator==(const View3DLastBuildRecord&) const = default;
};

// Source 0 the user-point map, 1 and 2 the two views of the map window, 3 the main window.
inline constexpr int kView3DMainWindowSource = 3;

// The grid, its statistics and the view it was built for.  One instance,
// view3DGrid; tests reset it by assigning View3DGridState{}.
struct View3DGridState {
    long double View3DCentreX = 0.0L, View3DCentreY = 0.0L;
    int View3DZoom = 0;
    int View3DMapType = -1;
    int View3DSource = 0;
    long double Terrain3DMinHeight = 10000.0L;
    long double Terrain3DMaxHeight = 0.0L;
    long double Terrain3DMidHeight = 0.0L;
    long double Terrain3DVerticalScale = 1.0L;
    View3DLastBuildRecord View3DLastBuild{};
    bool View3DOpen = false;
    // The folder of the last .3DV file saved or opened.
    std::string Terrain3DFileFolder;
    Terrain3DHeights Terrain3DGrid;      // what every rendering reads
    Terrain3DHeights Terrain3DWorkGrid;  // filled during a build

    bool operator==(const View3DGridState&) const = default;
};

extern View3DGridState view3DGrid;

// What the caller asks of the next grid: a refined (web) grid, a local
// profile of area 1 (80 × 60 m), 2 (60 × 45 m) or 3 (30 × 22.5 m), or a .3DV
// file.  The build clears Refine when it completes; a refused or loaded file
// clears OpenFile.
struct View3DRequest {
    bool Refine = false;
    bool LocalProfile = false;
    int LocalArea = 1;
    bool OpenFile = false;
    std::string FileName;
};

// Metres per pixel of a local profile area 1..3.
long double LocalProfileResolution(int area);
// Metres per pixel of the grid.
long double GridResolution3D(int zoom, const View3DRequest& request);
long double VerticalScale3D(int zoom, bool localProfile);
// Pixels between samples.
int SampleStep3D(int zoom, bool refine, bool localProfile);
bool IsWebBuild3D(int zoom, const View3DRequest& request);
// S-JTSK point of picture pixel (x, y) around the centre.
void GridPixelToJtsk(long double& x, long double& y, int column, int row, long double centreX, long double centreY,
                     long double resolution);

// The fill between samples: bilinear along x first and along y first,
// averaged.  Corners A (x − c, y − c), B (x, y − c), C (x, y), D (x − c, y).
void InterpolateGridPoint3D(const std::array<double, 4>& corners, long double& value, long double s, long double t,
                            long double step);

// What a build needs of the windows: the progress window of web builds and
// the repaint of the calling map window after it is uncovered.  Empty
// members are skipped.
struct Grid3DBuildHooks {
    std::function<void(const std::string& caption)> BeginProgress;  // bar 0, "Storno", cancel flag cleared
    std::function<void(int percent)> StepProgress;                  // bar, pending events processed
    std::function<void()> EndProgress;
    std::function<void()> RepaintCaller;
    // The calling window's map type allows this zoom (a loaded file); empty: any.
    std::function<bool(int zoom)> CallerSupportsZoom;
    // Moves the calling window to a loaded view and redraws it; empty: nothing to move.
    std::function<void(int zoom, long double x, long double y)> MoveCaller;
};

// Builds Terrain3DGrid for the view state in view3DGrid and the request, or
// loads request.FileName when request.OpenFile is set.  False when a web
// sample failed 10 times, the progress window was cancelled (also while a
// web sample was awaited), a web sample could not be asked for (another
// abortable GET in progress), the local grid file cannot be read, or a file
// was refused; view3DGrid's grid is then as before.  stopped, when given,
// tells a build that was stopped (cancelled, or a sample not asked for) from
// one that failed.
bool BuildElevationGrid3D(View3DRequest& request, const Grid3DBuildHooks& hooks, bool* stopped = nullptr);

} // namespace zx
