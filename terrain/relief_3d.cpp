/*
 * Builds the relief buffer of the 3D view. RasterizeRelief clears the buffer and runs the fit pass
 * when asked. It then carries each grid point as a 3-D vertex through the pantograph and keeps,
 * per picture pixel, the nearest point by depth, filling each grid cell between its four projected
 * corners in the same scan. Two passes of ReliefPassA and one of ReliefPassB then drop stray
 * depths, close gaps and flatten height spikes. Screen positions are read back from the shared
 * plotState, so the offsets the fit pass stores there shape every later projection.
 */
#include "terrain/relief_3d.h"

#include "core/point_in_polygon.h"
#include "core/raster_image.h"
#include "core/rounding.h"
#include "terrain/pantograph.h"
#include "terrain/terrain_grid_3d.h"
#include "terrain/view3d_settings.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace zx {

Relief3D relief3D;

namespace {

constexpr int kW = kPicture3DWidth, kH = kPicture3DHeight;

bool InPicture(int x, int y) { return x >= 0 && y >= 0 && x < kW && y < kH; }

// Reads the first three bytes into one int, first byte lowest, as SetPixelColour writes them; no
// picture, or a point past its size, gives 0.
int MapColourAt(const RasterImage* picture, int x, int y)
{
    if (!picture || x >= picture->width || y >= picture->height)
        return 0;
    const std::uint8_t* p = picture->pixel(x, y);
    return p[0] | (p[1] << 8) | (p[2] << 16);
}

// The relief term and scale of the vertices, taken once per projection.
struct VertexScale {
    double min = 0, mid = 0, span = 0, scale = 0, zFactor = 0, k = 0;
    VertexScale(const View3DGridState& grid, const View3DView& view)
        : min(static_cast<double>(grid.Terrain3DMinHeight)), mid(static_cast<double>(grid.Terrain3DMidHeight)),
          span(static_cast<double>(grid.Terrain3DMaxHeight - grid.Terrain3DMinHeight)),
          scale(static_cast<double>(grid.Terrain3DVerticalScale)), zFactor(view.ZFactor), k(view.ZCoefficient * 0.01)
    {
    }
    // Example: min 100, mid 150, max 200, zFactor 1, ZCoefficient 100, vertical scale 1. Then h =
    // 200 gives f = 100 and Z = 200; h = 150 gives Z = 50; h = 120 gives f = −12 and Z = 8.
    // Heights above the middle are stretched and those below squashed, and a flat grid (span 0)
    // drops the term.
    double Z(double h) const
    {
        const double f = span == 0.0 ? 0.0 : ((h - mid) / span) * 200.0 * ((h - min) * 0.01) * zFactor;
        return k * ((h - min) + f) * scale;
    }
};

double Length3(const THomogeneousVector& q) { return std::sqrt(q[1] * q[1] + q[2] * q[2] + q[3] * q[3]); }

void ProjectGridPoint(TPantoGraph& pantograph, Relief3D& relief, const VertexScale& vs, const Terrain3DHeights& grid,
                      const RasterImage* mapPicture, int x, int y)
{
    const double h = grid.At(x, y);
    // The same vertex as GridVertex3D, transformed once: PlotTransformedPoint reuses q and leaves
    // the screen position in plotState.
    const THomogeneousVector q = pantograph.TransformPoint(MakeVector3D(x - 400, 299 - y, vs.Z(h)));
    ProjectedPoint3D& p = relief.Projected(x, y);
    p.Depth = Length3(q);
    pantograph.PlotTransformedPoint(q);
    p.ScreenX = plotState.PlotScreenX;
    p.ScreenY = plotState.PlotScreenY;
    // The projected point is kept even when it lies off the picture, since the cells need all four
    // corners.
    if (!InPicture(p.ScreenX, p.ScreenY))
        return;
    ReliefPixel& pixel = relief.Pixel(p.ScreenX, p.ScreenY);
    if (p.Depth < pixel.Depth) {
        pixel.Depth = p.Depth;
        pixel.Height = h;
        pixel.GridX = x;
        pixel.GridY = y;
        pixel.Colour = MapColourAt(mapPicture, x, y);
        pixel.HasData = true;
    }
}

// One cell of four projected corners 1 (x − 1, y − 1), 2 (x, y − 1), 3 (x, y), 4 (x − 1, y).
class CellFill {
public:
    CellFill(Relief3D& relief, const RasterImage* mapPicture, int x, int y) : relief_(relief), map_(mapPicture)
    {
        const int gx[4] = {x - 1, x, x, x - 1}, gy[4] = {y - 1, y - 1, y, y};
        for (int j = 0; j < 4; ++j) {
            gridX_[j] = gx[j];
            gridY_[j] = gy[j];
            corner_[j] = relief.Projected(gx[j], gy[j]);
        }
        for (int j = 0; j < 4; ++j) {
            // The first corner in the order 1..4 wins a tie.
            if (corner_[j].ScreenX < minX_) minX_ = corner_[j].ScreenX, minXc_ = j;
            if (corner_[j].ScreenX > maxX_) maxX_ = corner_[j].ScreenX, maxXc_ = j;
            if (corner_[j].ScreenY < minY_) minY_ = corner_[j].ScreenY, minYc_ = j;
            if (corner_[j].ScreenY > maxY_) maxY_ = corner_[j].ScreenY, maxYc_ = j;
        }
    }

    void Fill()
    {
        const int spanX = maxX_ - minX_, spanY = maxY_ - minY_;
        // Corners within one pixel of each other both ways leave nothing between them; their own
        // pixels came from ProjectGridPoint.
        if (spanX <= 1 && spanY <= 1)
            return;
        // A thin vertical cell: each row strictly between the top and bottom corner takes the
        // nearer of the two, the top one on a tie. Example with minY 10 and maxY 14: rows 11 and
        // 12 take the top corner and row 13 the bottom one. Thin horizontal cells below do the
        // same in x.
        if (spanX == 1 || spanX == 0) {
            for (int column = minX_; column <= maxX_; ++column)
                for (int row = minY_ + 1; row < maxY_; ++row)
                    Write(column, row, maxY_ - row < row - minY_ ? maxYc_ : minYc_);
            return;
        }
        if (spanY == 1 || spanY == 0) {
            for (int row = minY_; row <= maxY_; ++row)
                for (int column = minX_ + 1; column < maxX_; ++column)
                    Write(column, row, maxX_ - column < column - minX_ ? maxXc_ : minXc_);
            return;
        }
        FillInside();
    }

private:
    // Computed once per cell, and only when a pixel is written, from the buffer as filled so far;
    // every pixel of the cell shares this height.
    double BoxHeight()
    {
        if (!boxHeightKnown_) {
            boxHeight_ = AverageNeighbourHeights(relief_, minX_, maxX_, minY_, maxY_);
            boxHeightKnown_ = true;
        }
        return boxHeight_;
    }

    void Write(int px, int py, int c)
    {
        if (!InPicture(px, py))
            return;
        ReliefPixel& pixel = relief_.Pixel(px, py);
        if (corner_[c].Depth < pixel.Depth) {
            pixel.Depth = corner_[c].Depth;
            pixel.GridX = gridX_[c];
            pixel.GridY = gridY_[c];
            pixel.Colour = MapColourAt(map_, gridX_[c], gridY_[c]);
            pixel.Height = BoxHeight();
        }
        pixel.HasData = true;
    }

    void FillInside()
    {
        std::array<PolygonEdge, 4> edges;
        for (int j = 0; j < 4; ++j) {
            const ProjectedPoint3D& a = corner_[j];
            const ProjectedPoint3D& b = corner_[(j + 1) % 4];
            edges[static_cast<std::size_t>(j)] = {static_cast<long double>(a.ScreenX), static_cast<long double>(a.ScreenY),
                                                  static_cast<long double>(b.ScreenX), static_cast<long double>(b.ScreenY)};
        }
        // Only pixels strictly inside the corners' bounding box, clipped to the picture, are
        // tested.
        const int x0 = std::max(minX_ + 1, 0), x1 = std::min(maxX_ - 1, kW - 1);
        const int y0 = std::max(minY_ + 1, 0), y1 = std::min(maxY_ - 1, kH - 1);
        for (int px = x0; px <= x1; ++px)
            for (int py = y0; py <= y1; ++py) {
                if (!PointInPolygon(4, edges, true, px, py, 999'999.0L))
                    continue;
                // Depth is the inverse-distance mean of the corner depths. Example: distances 1,
                // 1, 3, 3 with depths 10, 20, 30, 40 give (10 + 20 + 10 + 13.33) / (8/3) = 20. A
                // corner at distance 0 is left out, and when no weight is left, corner 3, (x, y),
                // gives the depth.
                double weightSum = 0.0, weighted = 0.0, nearestDistance = 0.0;
                int nearest = -1;
                for (int j = 0; j < 4; ++j) {
                    const double dx = px - corner_[j].ScreenX, dy = py - corner_[j].ScreenY;
                    const double d = std::sqrt(dx * dx + dy * dy);
                    if (d != 0.0) {
                        weightSum += 1.0 / d;
                        weighted += corner_[j].Depth / d;
                    }
                    // The grid point and colour come from the nearest corner, the first one on a
                    // tie.
                    if (nearest < 0 || d < nearestDistance)
                        nearest = j, nearestDistance = d;
                }
                const double depth = weightSum == 0.0 ? corner_[2].Depth : weighted / weightSum;
                ReliefPixel& pixel = relief_.Pixel(px, py);
                if (depth < pixel.Depth) {
                    pixel.Depth = depth;
                    pixel.Height = BoxHeight();
                    pixel.GridX = gridX_[nearest];
                    pixel.GridY = gridY_[nearest];
                    pixel.Colour = MapColourAt(map_, gridX_[nearest], gridY_[nearest]);
                }
                pixel.HasData = true;
            }
    }

    Relief3D& relief_;
    const RasterImage* map_;
    std::array<ProjectedPoint3D, 4> corner_{};
    int gridX_[4]{}, gridY_[4]{};
    int minX_ = 999'999, maxX_ = -999'999, minY_ = 999'999, maxY_ = -999'999;
    int minXc_ = 0, maxXc_ = 0, minYc_ = 0, maxYc_ = 0;
    bool boxHeightKnown_ = false;
    double boxHeight_ = 0.0;
};

// The eight neighbours of (x, y).
constexpr int kNeighbourDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr int kNeighbourDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};

} // namespace

THomogeneousVector GridVertex3D(int x, int y, double height, const View3DGridState& grid, const View3DView& view)
{
    return MakeVector3D(x - 400, 299 - y, VertexScale(grid, view).Z(height));
}

THomogeneousMatrix ViewTransform3D(const View3DView& view)
{
    return ViewTransformMatrix(ckSpherical, AngleToRadians(view.Rotation), AngleToRadians(view.Tilt),
                               EyeDistance3D(view.Size, view.View3DFitFactor), 10, 10, 30);
}

// Samples only the box's four corner pixels, skips those outside the picture and treats a height
// of exactly 0 as empty. Each round widens by one every side not yet at the picture edge.
double AverageNeighbourHeights(const Relief3D& relief, int minX, int maxX, int minY, int maxY)
{
    for (;;) {
        double sum = 0.0;
        int count = 0;
        for (const auto& [x, y] : {std::pair{minX, minY}, {minX, maxY}, {maxX, minY}, {maxX, maxY}}) {
            if (!InPicture(x, y))
                continue;
            const double h = relief.Pixel(x, y).Height;
            if (h != 0.0)
                sum += h, ++count;
        }
        if (count > 0)
            return sum / count;
        // Once no side can widen, the box covers all there is to look at.
        bool widened = false;
        if (minX > 0) --minX, widened = true;
        if (maxX < kW - 1) ++maxX, widened = true;
        if (minY > 0) --minY, widened = true;
        if (maxY < kH - 1) ++maxY, widened = true;
        if (!widened)
            return 0.0;
    }
}

void ProjectElevationGrid(TPantoGraph& pantograph, View3DView& view, const View3DGridState& grid)
{
    // Zeroed so that the bounding box below holds raw projected positions.
    plotState.PlotOffsetX = 0;
    plotState.PlotOffsetY = 0;
    // The factor is found from the plain distance, whatever an earlier fit chose.
    view.View3DFitFactor = 1.0L;
    pantograph.SetTransform(ViewTransform3D(view));
    const VertexScale vs(grid, view);
    int minX = 999'999, maxX = -999'999, minY = 999'999, maxY = -999'999;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            pantograph.PlotPoint(MakeVector3D(x - 400, 299 - y, vs.Z(grid.Terrain3DGrid.At(x, y))));
            minX = std::min(minX, plotState.PlotScreenX);
            maxX = std::max(maxX, plotState.PlotScreenX);
            minY = std::min(minY, plotState.PlotScreenY);
            maxY = std::max(maxY, plotState.PlotScreenY);
        }
    // Room for the section faces, which reach at least 35 pixels below the terrain.
    if (view.DrawSection && view.TwoFacesVisible && !view.WireOnly)
        maxY += 35;
    // Centres the box on (399.5, 299.5): x running from 100 to 879 has its centre at 489.5 and
    // gets offset −90.
    plotState.PlotOffsetX = static_cast<int>(RoundToInt(399.5L - (maxX + minX) * 0.5L));
    plotState.PlotOffsetY = static_cast<int>(RoundToInt(299.5L - (maxY + minY) * 0.5L));
    // Sizes within 4 pixels of 779 × 579 count as exact.
    const long double gx = std::abs(maxX - minX - 779) <= 4 ? 1.0L : (maxX - minX) / 779.0L;
    const long double gy = std::abs(maxY - minY - 579) <= 4 ? 1.0L : (maxY - minY) / 579.0L;
    const long double g = std::max(gx, gy);
    // A refit runs when the drawing is too large either way or too small both ways; one side exact
    // with the other smaller keeps factor 1. Example: a 1558 × 579 box gives g = 2, and an offset
    // of −90 becomes −45.
    if (g > 1 || (gx < 1 && gy < 1)) {
        long double phi = g;
        if (std::abs(view.Rotation) >= 75 && std::abs(view.Rotation) <= 110)
            phi *= 1.05L;
        // The factor is kept, not put back to 1 after the fit: the offsets
        // just divided by it hold only at the fitted distance, so every later
        // rendering without a fit (a style, a shift, the wire model) must
        // stand the eye there too, or the drawing jumps out of its frame.
        view.View3DFitFactor = phi;
        // The whole 800 × 600 picture becomes the viewport and the window before the fitted
        // transform is stored.
        pantograph.SetViewport(0, 1, 0, 1);
        pantograph.SetWorldWindow(0, 799, 0, 599);
        pantograph.SetTransform(ViewTransform3D(view));
        plotState.PlotOffsetX = static_cast<int>(RoundToInt(plotState.PlotOffsetX / phi));
        plotState.PlotOffsetY = static_cast<int>(RoundToInt(plotState.PlotOffsetY / phi));
    }
    // Cleared in both branches, so later renderings reuse this factor and these offsets until
    // another fit runs.
    view.View3DRefitNeeded = false;
}

void FillReliefCell(Relief3D& relief, const RasterImage* mapPicture, int x, int y)
{
    CellFill(relief, mapPicture, x, y).Fill();
}

// Works in place, so a pixel sees the changes already made to the neighbours visited before it;
// border pixels are never visited.
void ReliefPassA(Relief3D& relief)
{
    for (int x = 1; x < kW - 1; ++x)
        for (int y = 1; y < kH - 1; ++y) {
            int n = 0;
            double depthSum = 0.0;
            int red = 0, green = 0, blue = 0;
            for (int k = 0; k < 8; ++k) {
                const ReliefPixel& q = relief.Pixel(x + kNeighbourDx[k], y + kNeighbourDy[k]);
                if (!q.HasData)
                    continue;
                ++n;
                depthSum += q.Depth;
                red += q.Colour & 0xFF;
                green += (q.Colour >> 8) & 0xFF;
                blue += (q.Colour >> 16) & 0xFF;
            }
            ReliefPixel& p = relief.Pixel(x, y);
            const double m = n > 0 ? depthSum / n : 0.0;
            // A pixel more than 1 % off its neighbours' mean depth is dropped. It is then rebuilt
            // below when more than four neighbours hold data, and otherwise left empty. Example:
            // with mean 1000, a depth of 1015 is dropped and, with six neighbours, takes depth
            // 1000 and their mean colour; GridX and GridY stay as they were.
            if (p.HasData && n > 0 && std::abs(p.Depth - m) > m * 0.01)
                p.HasData = false;
            if (!p.HasData && n > 4) {
                const auto mean = [n](int sum) { return static_cast<int>(RoundToInt(static_cast<long double>(sum) / n)); };
                p.Colour = mean(red) | (mean(green) << 8) | (mean(blue) << 16);
                p.Depth = m;
                p.Height = AverageNeighbourHeights(relief, x - 1, x + 1, y - 1, y + 1);
                p.HasData = true;
            }
        }
}

void ReliefPassB(Relief3D& relief)
{
    for (int x = 1; x < kW - 1; ++x)
        for (int y = 1; y < kH - 1; ++y) {
            ReliefPixel& p = relief.Pixel(x, y);
            if (!p.HasData)
                continue;
            double heights[8];
            bool all = true;
            double sum = 0.0;
            // Stops at the first neighbour without data, and the pixel is then left alone.
            for (int k = 0; k < 8 && all; ++k) {
                const ReliefPixel& q = relief.Pixel(x + kNeighbourDx[k], y + kNeighbourDy[k]);
                all = q.HasData;
                heights[k] = q.Height;
                sum += q.Height;
            }
            if (!all)
                continue;
            const double a = sum / 8;
            double spread = 0.0;
            for (const double h : heights)
                spread += std::abs(h - a);
            // Flattens only in a smooth neighbourhood (mean absolute deviation under 25) when the
            // height is more than 2 % off the mean. Example: neighbours all at 500 and the pixel
            // at 520 give 20 > 10, so the pixel becomes 500.
            if (std::abs(p.Height - a) > a * 0.01 * 2 && spread / 8 < 25)
                p.Height = a;
        }
}

void RasterizeRelief(TPantoGraph& pantograph, View3DView& view, const View3DGridState& grid,
                     const RasterImage* mapPicture)
{
    // Only HasData, Depth and Height are reset; the empty depth lets the first write to each pixel
    // win.
    for (ReliefPixel& p : relief3D.ReliefBuffer) {
        p.HasData = false;
        p.Depth = kEmptyDepth;
        p.Height = 0.0;
    }
    relief3D.MinX = relief3D.MinY = 999'999;
    relief3D.MaxX = relief3D.MaxY = -999'999;
    pantograph.SetClipping(false);
    // No pixels are set on the pantograph's canvas while projecting.
    plotState.PlotPixels = false;
    if (view.View3DRefitNeeded || view.View3DRotating)
        ProjectElevationGrid(pantograph, view, grid);
    const VertexScale vs(grid, view);
    // Cell (x, y) is filled right after its south-east corner is projected. Its other three
    // corners lie in earlier rows or columns of this scan, so all four are current.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            ProjectGridPoint(pantograph, relief3D, vs, grid.Terrain3DGrid, mapPicture, x, y);
            if (x >= 1 && y >= 1)
                FillReliefCell(relief3D, mapPicture, x, y);
        }
    // The second run sees the gaps closed by the first.
    ReliefPassA(relief3D);
    ReliefPassA(relief3D);
    ReliefPassB(relief3D);
}

} // namespace zx
