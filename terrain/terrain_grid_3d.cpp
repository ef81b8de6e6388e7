/*
 * Builds the 800 × 600 height grid behind the 3D view into view3DGrid. The grid comes from a .3DV
 * file, or from samples: local grid heights, or web heights for a refined view at zoom 11 or more
 * or for a local profile. Sampling fills Terrain3DWorkGrid at every c-th column and row, plus the
 * last ones. Each square between samples is interpolated as soon as its last corner is read. The
 * statistics and the copy into Terrain3DGrid happen only after the whole grid is done, so a cancel
 * or failure leaves the grid and statistics in view as they were. The hooks let the caller show
 * progress, repaint, veto a zoom and move its window.
 */
#include "terrain/terrain_grid_3d.h"

#include "core/dialog_folder.h"
#include "core/file_choice.h"
#include "core/rounding.h"
#include "core/settings.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "terrain/progress_state.h"
#include "terrain/srtm_grid.h"
#include "terrain/terrain_3dv_file.h"
#include "terrain/web_heights.h"

#include <algorithm>
#include <cmath>

namespace zx {

View3DGridState view3DGrid;

namespace {

constexpr int kWebAttempts = 10;

// Metres per grid pixel: zoom 15 gives 1, zoom 13 gives 4 and zoom 18 gives 0.125.
long double ZoomResolution3D(int zoom) { return std::ldexp(1.0L, 15 - zoom); }

// The sample distance of a refined grid by zoom 11..18, metres.
long double RefinedSampleDistance(int zoom)
{
    static const long double distance[] = {90, 70, 45, 30, 25, 20, 10, 5};
    // Clamping maps zooms outside 11..18 to the end entries, so the index stays within 0..7.
    return distance[std::clamp(zoom, 11, 18) - 11];
}

void Repaint(const Grid3DBuildHooks& hooks)
{
    if (hooks.RepaintCaller)
        hooks.RepaintCaller();
}

// Fills the square that ends at the sample (x, y) from its four corners;
// the corners keep their values.
void FillSquare(Terrain3DHeights& grid, int x, int y, int c)
{
    // Taken in the order a, b, c, d that InterpolateGridPoint3D expects.
    const std::array<double, 4> corners = {grid.At(x - c, y - c), grid.At(x, y - c), grid.At(x, y), grid.At(x - c, y)};
    for (int i = x - c; i <= x; ++i)
        for (int j = y - c; j <= y; ++j) {
            const bool corner = (i == x - c || i == x) && (j == y - c || j == y);
            if (corner)
                continue;
            long double value = 0.0L;
            // The offsets from the first corner run 0..c along columns and rows, and the step c
            // scales them to 0..1.
            InterpolateGridPoint3D(corners, value, i - (x - c), j - (y - c), c);
            grid.At(i, j) = static_cast<double>(value);
        }
}

bool LoadTerrainFile(View3DRequest& request, const Grid3DBuildHooks& hooks)
{
    Terrain3DFileContents contents;
    std::string message;
    // OpenFile is cleared so that a later call builds a grid. The repaint follows the message box,
    // which covered the caller.
    if (!ReadTerrain3DFile(request.FileName, contents, message)) {
        platform::ShowErrorMessage(message);
        request.OpenFile = false;
        Repaint(hooks);
        return false;
    }
    // With no hook, any stored zoom is accepted.
    if (hooks.CallerSupportsZoom && !hooks.CallerSupportsZoom(contents.Zoom)) {
        platform::ShowErrorMessage("Aktuálně nastavený typ mapy nepodporuje uložené rozlišení.\r\n"
                                   "Nastavte typ mapy podporující ZOOM " +
                                   std::to_string(contents.Zoom) + ".");
        request.OpenFile = false;
        Repaint(hooks);
        return false;
    }
    View3DGridState& g = view3DGrid;
    g.View3DCentreX = contents.CentreX;
    g.View3DCentreY = contents.CentreY;
    g.View3DZoom = contents.Zoom;
    g.View3DMapType = contents.MapType;
    g.Terrain3DMidHeight = contents.MidHeight;
    g.Terrain3DMinHeight = contents.MinHeight;
    g.Terrain3DMaxHeight = contents.MaxHeight;
    g.Terrain3DVerticalScale = contents.VerticalScale;
    g.Terrain3DGrid.cells = std::move(contents.Heights);
    // Moves the caller's map to the file's zoom and centre.
    if (hooks.MoveCaller)
        hooks.MoveCaller(g.View3DZoom, g.View3DCentreX, g.View3DCentreY);
    request.Refine = false;
    return true;
}

void OfferToSave(const Grid3DBuildHooks& hooks)
{
    platform::MessageBoxRequest question;
    question.icon = platform::MessageIcon::Question;
    question.title = "Potvrzení";
    question.text = "Uložit 3D profil do souboru?";
    question.buttons = {"&Ano", "&Ne"};
    // Closing the box counts as "Ne"; only answer 0, "Ano", goes on to save.
    question.cancelButton = 1;
    const int answer = platform::ShowMessageBox(question);
    Repaint(hooks);
    if (answer != 0)
        return;
    platform::FileDialogRequest request;
    request.save = true;
    request.title = "Soubor 3D profilu";
    request.filter = kTerrain3DFilter;
    request.initialFolder = DialogStartFolder(view3DGrid.Terrain3DFileFolder);
    // Tells the dialog which name will actually be written, with the extension completed.
    request.writtenFiles = [](const std::filesystem::path& name, int) {
        return std::vector{CompletedTerrain3DName(name)};
    };
    std::filesystem::path chosen;
    const bool picked = ChooseFile(request, chosen);
    Repaint(hooks);
    if (!picked)
        return;
    view3DGrid.Terrain3DFileFolder = FolderOf(chosen);
    const View3DGridState& g = view3DGrid;
    Terrain3DFileContents contents{g.View3DCentreX,      g.View3DCentreY,      g.View3DZoom,
                                   g.View3DMapType,      g.Terrain3DMidHeight, g.Terrain3DMinHeight,
                                   g.Terrain3DMaxHeight, g.Terrain3DVerticalScale, g.Terrain3DGrid.cells};
    std::string message;
    // The completed name is used here as well, because the chosen name may lack the extension.
    if (!WriteTerrain3DFile(CompletedTerrain3DName(chosen), contents, message))
        platform::ShowErrorMessage(message);
}

} // namespace

long double LocalProfileResolution(int area)
{
    // Across 800 pixels, area 2 spans 60 m and area 3 spans 30 m; area 1 and any other value span
    // 80 m.
    switch (area) {
    case 2: return 0.075L;
    case 3: return 0.0375L;
    default: return 0.1L;
    }
}

long double GridResolution3D(int zoom, const View3DRequest& request)
{
    return request.LocalProfile ? LocalProfileResolution(request.LocalArea) : ZoomResolution3D(zoom);
}

long double VerticalScale3D(int zoom, bool localProfile)
{
    if (localProfile)
        return 8.0L;
    // Zoom 11 gives 1/2 and zoom 10 gives 1/3; zoom 15 gives 3.
    if (zoom < 13)
        return 1.0L / (13 - zoom);
    if (zoom > 13)
        return zoom - 12;
    return 1.0L;
}

int SampleStep3D(int zoom, bool refine, bool localProfile)
{
    if (localProfile)
        return 50;
    const long double r = ZoomResolution3D(zoom);
    const long double distance = refine && zoom >= 11 ? RefinedSampleDistance(zoom) : 90.0L;
    // Zoom 15 unrefined: 90 / 1 = 90. Zoom 18 refined: 5 / 0.125 = 40. Zoom 12: 90 / 8 = 11.25,
    // which gives 11. Zoom 10: 90 / 32 ≈ 2.8 rounds to 3, then clamps up to 10.
    return static_cast<int>(std::clamp<long long>(RoundToInt(distance / r), 10, 100));
}

bool IsWebBuild3D(int zoom, const View3DRequest& request)
{
    return request.LocalProfile || (request.Refine && zoom >= 11);
}

void GridPixelToJtsk(long double& x, long double& y, int column, int row, long double centreX, long double centreY,
                     long double resolution)
{
    // Pixel (400, 300) is the centre. Y falls as the column grows and X rises as the row grows.
    y = centreY - (column - 400) * resolution;
    x = centreX + (row - 300) * resolution;
}

void InterpolateGridPoint3D(const std::array<double, 4>& corners, long double& value, long double s, long double t,
                            long double step)
{
    const long double a = corners[0], b = corners[1], c = corners[2], d = corners[3];
    s /= step;
    t /= step;
    const long double p = a + (b - a) * s, q = d + (c - d) * s;
    const long double u = a + (d - a) * t, v = b + (c - b) * t;
    // This is the same mean of two bilinear orders as InterpolateSrtmCell. s is the fraction from
    // a toward b, and t the fraction from a toward d.
    value = ((p + t * (q - p)) + (u + s * (v - u))) * 0.5L;
}

bool BuildElevationGrid3D(View3DRequest& request, const Grid3DBuildHooks& hooks, bool* stopped)
{
    if (stopped)
        *stopped = false;
    if (request.OpenFile)
        return LoadTerrainFile(request, hooks);

    View3DGridState& g = view3DGrid;
    const int zoom = g.View3DZoom;
    const bool web = IsWebBuild3D(zoom, request);
    const int c = SampleStep3D(zoom, request.Refine, request.LocalProfile);
    const long double r = GridResolution3D(zoom, request);
    // The statistics go with the grid they describe: the view, which may be
    // drawn while a web build waits, keeps the last grid's until the end.
    long double minHeight = 10000.0L, maxHeight = 0.0L;

    // Only a build from the local grid reads the grid file.
    SrtmGridFile gridFile;
    if (!web) {
        long double unused = 0.0L;
        // The coordinates are ignored in mode 0.
        if (!AccessSrtmGrid(unused, gridFile, 0, 0.0L, 0.0L)) {
            platform::ShowErrorMessage("Soubor výškových dat srtm_cz.bin nelze otevřít.");
            return false;
        }
    } else if (hooks.BeginProgress) {
        hooks.BeginProgress(request.LocalProfile ? "Generuje se lokální zpřesněný 3D profil"
                                                 : "Generuje se zpřesněný 3D pohled");
    }
    // Only a web build opened a progress display, so only a web build closes one and repaints.
    const auto endProgress = [&] {
        if (web && hooks.EndProgress)
            hooks.EndProgress();
        if (web)
            Repaint(hooks);
    };

    Terrain3DHeights& work = g.Terrain3DWorkGrid;
    for (int x = 0; x < kGrid3DColumns; ++x) {
        // The last column and row are sampled even off the step, so the edges hold read values.
        const bool sampleColumn = x % c == 0 || x == kGrid3DColumns - 1;
        for (int y = 0; y < kGrid3DRows; ++y) {
            // Every cell is zeroed first; cells between samples are overwritten later by
            // FillSquare.
            work.At(x, y) = 0.0;
            if (!sampleColumn || !(y % c == 0 || y == kGrid3DRows - 1))
                continue;
            long double X = 0.0L, Y = 0.0L;
            GridPixelToJtsk(X, Y, x, y, g.View3DCentreX, g.View3DCentreY, r);
            long double height = 0.0L;
            if (web) {
                // "Storno" acts while a request waits for its answer: it stops
                // the request, and no further attempt follows.  So does a
                // request that could not be sent: no fault of the service.
                bool ok = false, aborted = false;
                std::string text;
                for (int attempt = 0; attempt < kWebAttempts && !ok && !aborted; ++attempt)
                    GetDmr4gHeightAbortable(height, text, ok, aborted, X, Y);
                if (!ok) {
                    if (stopped)
                        *stopped = aborted;
                    endProgress();
                    return false;
                }
            } else {
                long double latitude = 0.0L, longitude = 0.0L;
                JtskToTerrainGeo(latitude, longitude, X, Y);
                AccessSrtmGrid(height, gridFile, 2, latitude, longitude);
            }
            work.At(x, y) = static_cast<double>(height);
            // The value is read back as stored, a double, so the statistics match the heights that
            // are kept and saved.
            const long double stored = work.At(x, y);
            minHeight = std::min(minHeight, stored);
            maxHeight = std::max(maxHeight, stored);
            // With columns in the outer loop, the corners in column x − c and the corner at row y
            // − c are already set when this sample arrives.
            if (x >= 1 && y >= 1)
                FillSquare(work, x, y, c);
        }
        if (web) {
            if (hooks.StepProgress)
                hooks.StepProgress(static_cast<int>(RoundToInt(x * (1.0L / 799) * 100)));
            // A cancel is checked once per column, after the column is done.
            if (progress.ProgressCancel) {
                if (stopped)
                    *stopped = true;
                endProgress();
                return false;
            }
        }
    }
    // The commit starts here, after the last sample, so it changes nothing while a build is still
    // running.
    g.Terrain3DMinHeight = minHeight;
    g.Terrain3DMaxHeight = maxHeight;
    g.Terrain3DMidHeight = (minHeight + maxHeight) * 0.5L;
    g.Terrain3DVerticalScale = VerticalScale3D(zoom, request.LocalProfile);
    gridFile.Close();
    g.Terrain3DGrid.cells = work.cells;
    endProgress();
    // Only a refined web build at zoom 11 or more is offered for saving.
    if (request.Refine && zoom >= 11)
        OfferToSave(hooks);
    // Cleared so that the next build is unrefined unless refinement is asked for again.
    request.Refine = false;
    return true;
}

} // namespace zx
