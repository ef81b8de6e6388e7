/*
 * Builds the 3D view's picture into the global view3DPictures.Image1. Render3DView sets up the
 * pantograph transform, rasterizes the relief into the relief buffer and projects the wire-model
 * nodes. It then clears to the background, colours the pixels, draws the wire model and the height
 * scale last, and clears View3DReprojectNeeded. Height colouring maps a height through
 * HeightScaleIndex to a column of the active 700 × 7 scale image.
 */
#include "terrain/view3d_render.h"

#include "core/c_format.h"
#include "core/rounding.h"
#include "terrain/pantograph.h"
#include "terrain/raster_canvas.h"
#include "terrain/relief_3d.h"
#include "terrain/terrain_grid_3d.h"
#include "terrain/view3d_settings.h"
#include "terrain/wire_model_3d.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zx {

View3DPictures view3DPictures;

namespace {

// A hypsometric run from lowland green over yellow and brown to rock grey.
TColor ColourScaleAt(double t)
{
    struct Stop {
        double t;
        int r, g, b;
    };
    static const Stop stops[] = {{0.0, 20, 110, 40},   {0.2, 110, 180, 70},  {0.4, 225, 220, 110},
                                 {0.6, 200, 150, 70},  {0.8, 140, 90, 50},   {1.0, 235, 235, 235}};
    // Piecewise linear between stops; e.g. t = 0.3 lies halfway from 0.2 to 0.4, giving 168, 200,
    // 90. MakeScale only passes t in 0..1.
    for (std::size_t i = 1; i < std::size(stops); ++i)
        if (t <= stops[i].t) {
            const Stop& a = stops[i - 1];
            const Stop& b = stops[i];
            const double u = (t - a.t) / (b.t - a.t);
            return RGBColor(static_cast<int>(std::lround(a.r + (b.r - a.r) * u)),
                            static_cast<int>(std::lround(a.g + (b.g - a.g) * u)),
                            static_cast<int>(std::lround(a.b + (b.b - a.b) * u)));
        }
    return RGBColor(235, 235, 235);
}

RasterImage MakeScale(bool grey)
{
    RasterImage scale(kHeightScaleWidth, kHeightScaleHeight);
    for (int x = 0; x < kHeightScaleWidth; ++x) {
        const double t = x / static_cast<double>(kHeightScaleWidth - 1);
        // The grey scale runs from level 30 at the left to 245 at the right.
        const int level = static_cast<int>(std::lround(30 + 215 * t));
        const TColor c = grey ? RGBColor(level, level, level) : ColourScaleAt(t);
        for (int y = 0; y < kHeightScaleHeight; ++y)
            SetPixelColour(scale, x, y, c);
    }
    return scale;
}

// Earth-brown diagonal hatch on a sand ground.
RasterImage MakeSectionPattern()
{
    RasterImage pattern(153, 113, 222, 204, 170);
    for (int y = 0; y < pattern.height; ++y)
        for (int x = 0; x < pattern.width; ++x)
            if ((x + y) % 7 == 0)
                SetPixelColour(pattern, x, y, RGBColor(130, 90, 50));
    return pattern;
}

const RasterImage& ActiveScale(const View3DView& view)
{
    return view.GreyScale ? view3DPictures.GreyScale : view3DPictures.ColourScale;
}

} // namespace

View3DPictures::View3DPictures()
    : Image1(kPicture3DWidth, kPicture3DHeight), Image3(kPicture3DWidth, kPicture3DHeight),
      Image2(MakeSectionPattern()), ColourScale(MakeScale(false)), GreyScale(MakeScale(true))
{
}

int HeightScaleIndex(double height, bool relative, long double minHeight, long double maxHeight)
{
    // The height is clamped to 100..1600 m in both modes, before the relative mapping too.
    const long double h = std::clamp<long double>(RoundHalfEven(height), 100, 1600);
    long long i = 0;
    if (!relative)
        i = RoundToInt((h - 100) * 0.466L);
    else if (maxHeight != minHeight)
        i = RoundToInt(699 / (maxHeight - minHeight) * (h - minHeight));
    return static_cast<int>(std::clamp<long long>(i, 0, 699));
}

TColor HeightColour(double height, const View3DView& view, const View3DGridState& grid)
{
    const int i = HeightScaleIndex(height, view.RelativeHeights, grid.Terrain3DMinHeight, grid.Terrain3DMaxHeight);
    // Row 3 is the middle of the scale's seven rows.
    return PixelColour(ActiveScale(view), i, 3);
}

std::vector<HeightScaleLabel> HeightScaleLabels(const View3DView& view, const View3DGridState& grid)
{
    long double lo = 100, hi = 1600;
    if (view.RelativeHeights) {
        lo = RoundHalfEven(grid.Terrain3DMinHeight);
        hi = RoundHalfEven(grid.Terrain3DMaxHeight);
    }
    std::vector<HeightScaleLabel> labels;
    for (int i = 0; i <= 5; ++i) {
        const long double v = lo + (hi - lo) * i * 0.2L;
        // Ranges over 4 m show whole numbers; smaller ones show one decimal, e.g. 200..203 gives
        // 200.6 at the second label.
        const std::string text = hi - lo > 4 ? std::to_string(RoundToInt(v)) : FixedInC(v, 0, 1);
        // Labels sit every 140 px from x = 56 to 756, 20 px below the scale's top.
        labels.push_back({static_cast<int>(RoundToInt(kHeightScaleLeft + i * 700 * 0.2L)), kHeightScaleTop + 20, text});
    }
    return labels;
}

void ClearView3DImage(const View3DView& view) { FillRaster(view3DPictures.Image1, view.View3DBackgroundColour); }

void DrawHeightScale(const View3DView& view)
{
    RasterImage& picture = view3DPictures.Image1;
    const RasterImage& scale = ActiveScale(view);
    for (int y = 0; y < kHeightScaleHeight; ++y)
        for (int x = 0; x < kHeightScaleWidth; ++x)
            SetPixelColour(picture, kHeightScaleLeft + x, kHeightScaleTop + y, PixelColour(scale, x, y));
    const int l = kHeightScaleLeft, t = kHeightScaleTop;
    // The frame runs one pixel outside the strip on every side: x 55..756, y 564..572.
    const ScreenPoint frame[5] = {{l - 1, t - 1}, {l + 700, t - 1}, {l + 700, t + 7}, {l - 1, t + 7}, {l - 1, t - 1}};
    DrawPolyline(picture, frame, clGray);
}

void ColourReliefPixels(const View3DView& view, const View3DGridState& grid)
{
    View3DPictures& p = view3DPictures;
    if (view.Relief2D) {
        for (int x = 0; x < kPicture3DWidth; ++x)
            for (int y = 0; y < kPicture3DHeight; ++y)
                SetPixelColour(p.Image1, x, y, HeightColour(grid.Terrain3DGrid.At(x, y), view, grid));
    } else {
        for (int x = 0; x < kPicture3DWidth; ++x)
            for (int y = 0; y < kPicture3DHeight; ++y) {
                const ReliefPixel& pixel = relief3D.Pixel(x, y);
                TColor c = view.View3DBackgroundColour;
                // Pixels the projection left empty keep the background colour.
                if (pixel.HasData)
                    c = view.ReliefColours ? HeightColour(pixel.Height, view, grid) : static_cast<TColor>(pixel.Colour);
                SetPixelColour(p.Image1, x, y, c);
            }
        DrawSectionSides(p.Image1, p.Image3, p.Image2, view);
    }
    if (view.ReliefColours && view.ShowHeightScale)
        DrawHeightScale(view);
}

void DrawWireModel3D(const View3DView& view)
{
    DrawWireModel(view3DPictures.Image1, view3DPictures.Image3, view3DPictures.Image2, view);
}

void Render3DView(View3DView& view, const View3DGridState& grid, const RasterImage* mapPicture)
{
    TPantoGraph pantograph(view3DPictures.Image1);
    pantograph.SetViewport(0, 1, 0, 1);
    plotState.PlotShiftX = view.ShiftX;
    plotState.PlotShiftY = view.ShiftY;
    pantograph.SetWorldWindow(0, 799, 0, 599);
    pantograph.SetTransform(ViewTransform3D(view));
    RasterizeRelief(pantograph, view, grid, mapPicture);
    ProjectWireModelNodes(view);
    ClearView3DImage(view);
    if (!view.WireOnly)
        ColourReliefPixels(view, grid);
    // Wire-only always draws the wire; otherwise it needs a map or relief wire, wire-on-section,
    // and not a drawn section with both front faces showing.
    if (view.WireOnly ||
        ((view.MapWire || view.ReliefWire) && view.WireOnSection && !(view.DrawSection && view.TwoFacesVisible)))
        DrawWireModel3D(view);
    // Drawn again after the wire model so the scale lies on top of it.
    if (view.ReliefColours && view.ShowHeightScale)
        DrawHeightScale(view);
    view.View3DReprojectNeeded = false;
}

} // namespace zx
