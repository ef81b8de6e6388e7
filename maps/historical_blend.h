#pragma once

// The blends of the historical picture into the user map: over the whole
// picture at a level, or inside the lens (a circle or a polygon).  The
// historical colour h and the map colour m mix per channel as
// Round(h × w / 100 + m × (1 − w / 100)), w the per cent of h.

#include "core/raster_image.h"
#include "maps/blend_state.h"
#include "maps/colour_adjust.h"
#include "maps/view_model.h"

namespace zx {

// The per cent of the historical picture at a position 0..10 of the level slider.
int BlendWeightOfLevel(int level);

// Pictures of the blend: the historical picture, the composed picture before
// blending, and an adjustment of the historical colours (null: none).
struct BlendSources {
    const RasterImage& historical;
    const RasterImage& composed;
    const ChannelTable* adjust = nullptr;
};

// The mix of the two over the area width × height (the shown picture)
// replaces that area of target.
void BlendHistoricalMap(RasterImage& target, const BlendSources& sources, int weight, int width, int height);

// The local blend inside the lens of state over the shown picture of the
// view: the circle rescaled by the zoom change since it was drawn and kept on
// its ground point, the polygon from its S-JTSK vertices once placed.  Only
// pixels inside the picture are visited.
void BlendHistoricalLens(RasterImage& target, const BlendSources& sources, const ViewGeometry& view,
                         BlendState& state);

} // namespace zx
