#pragma once

// The rendering pipeline of the 3D view: the picture drawn in one of six
// styles from the terrain grid, the relief buffer, the wire model and the
// section faces, with the colouring by height and its scale.  Texts (the
// scale's numbers, the user labels) are the window's to draw on top.

#include "core/raster_image.h"
#include "widgets/tcolor.h"

#include <string>
#include <vector>

namespace zx {

struct View3DView;
struct View3DGridState;

inline constexpr int kHeightScaleWidth = 700;
inline constexpr int kHeightScaleHeight = 7;
inline constexpr int kHeightScaleLeft = 56;
inline constexpr int kHeightScaleTop = 565;

// The pictures of the view, fixed for the program's lifetime: the 3D picture,
// the wire model's mask, the section pattern and the two height scales.
struct View3DPictures {
    RasterImage Image1;       // 800 × 600, the picture shown
    RasterImage Image3;       // 800 × 600, the mask of the hidden-line removal
    RasterImage Image2;       // 153 × 113, the hatch of the section faces
    RasterImage ColourScale;  // 700 × 7, low heights left
    RasterImage GreyScale;
    View3DPictures();

    bool operator==(const View3DPictures&) const = default;
};

extern View3DPictures view3DPictures;

// Index 0..699 of a height on the active scale: absolute 100..1600 m, or
// relative to the grid's minimum and maximum.
int HeightScaleIndex(double height, bool relative, long double minHeight, long double maxHeight);
TColor HeightColour(double height, const View3DView& view, const View3DGridState& grid);

struct HeightScaleLabel {
    int x = 0;  // centre of the text
    int y = 0;  // base line
    std::string text;
};
// The six numbers under the scale.
std::vector<HeightScaleLabel> HeightScaleLabels(const View3DView& view, const View3DGridState& grid);

// The whole pipeline into view3DPictures.Image1: projection (with the fit
// when asked for), relief, colouring, wire model, scale.  mapPicture: the
// calling map window's picture, null where there is none.
void Render3DView(View3DView& view, const View3DGridState& grid, const RasterImage* mapPicture);
// New colours from the last projection.
void ColourReliefPixels(const View3DView& view, const View3DGridState& grid);
void ClearView3DImage(const View3DView& view);
void DrawHeightScale(const View3DView& view);

// The style's wire model from the last projection (the style handlers of the window).
void DrawWireModel3D(const View3DView& view);

} // namespace zx
