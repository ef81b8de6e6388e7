#pragma once

// The fetch of a view's base picture with its retries, tile fallbacks and
// blank checks, the kept copies that the base-map switch and the colour
// adjustment reuse, and the pictures that hang on the base map: the shaded
// relief, the comparative layers, the historical picture of the user map's
// blend and the two comparison pictures.  Pictures are 800 × 620: the view
// and the strip below it.

#include "core/raster_image.h"

#include <array>
#include <string>

namespace zx {

struct BaseMapStore {
    // The last downloaded (or shown) base picture of each view, by source.
    std::array<RasterImage, 3> Kept;
    // The user map's historical picture, its base map after the colour
    // adjustment, its composed background before blending, and its two
    // comparison pictures: the current orthophoto and the topographic map.
    RasterImage Historical;
    RasterImage AdjustedUserMap;
    RasterImage ComposedUserMap;
    RasterImage ComparisonOrthophoto;
    RasterImage ComparisonMap;
    // The request frame of the last fetch: the user map's (its comparison
    // pictures are asked with it), the transformation map's.
    std::array<std::string, 2> LastGetMapFrame;
    std::array<std::string, 3> LastBaseMapUrl;
    bool TileFetchBusyUserMap = false;
    bool TileFetchBusyTransMap = false;
    bool operator==(const BaseMapStore&) const = default;
};

extern BaseMapStore baseMapStore;

// FetchBaseMapUserMap (source 0) and FetchBaseMapTransMap (the view of
// source 1 or 2): the base picture of the view into visible, kept for the
// switch, the layer flags 1, 2 and 8, ending with the shaded relief.
void FetchBaseMap(int source, RasterImage& visible);

// The comparative layers over the 1950s orthophoto.
void FetchComparativeLayers(int source, RasterImage& visible);

// The overlays and the labels of the map types with labels over a rebuilt
// background, with their layer flags.
void FetchWmsOverlays(int source, RasterImage& visible);
void FetchLabelsOverlay(int source, RasterImage& visible);

// What lies on a rebuilt base picture, each under its condition: the
// comparative layers, the overlays, the labels of the map types with labels.
void DrawBackgroundLayers(int source, RasterImage& visible);

// Both comparison pictures of the user map's current frame; true when both loaded.
bool LoadComparisonMaps();

// The hint of the failure icon: the names of the failed layers, each with
// CR LF; a failed 1950s orthophoto without an access token says so.
std::string FailedLayersHint(int mapType);

} // namespace zx
