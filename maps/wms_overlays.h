#pragma once

// The thematic overlays over a view's background: the requests that the
// overlay settings ask for, in their drawing order, and their drawing onto
// the picture with the layer flags.  Every request is a WMS GetMap with the
// view's frame; its answer is drawn at once when it passes the picture check.

#include "core/raster_image.h"
#include "maps/overlay_drawing.h"
#include "maps/map_state.h"
#include "maps/view_model.h"
#include "maps/wms_settings.h"

#include <string>
#include <vector>

namespace zx {

using LayerFlags = OneBasedArray<bool, kMapLayerCount>;

// WMS 1.3.0 endings of the overlays.
inline constexpr const char* kOverlayS1 =
    "&version=1.3.0&service=WMS&format=image/png&transparent=TRUE&request=GetMap&styles=";
inline constexpr const char* kOverlayS2 =
    "&version=1.3.0&service=WMS&format=image/png32&transparent=TRUE&request=GetMap&styles=";
inline constexpr const char* kOverlayS3 =
    "&version=1.3.0&EXCEPTIONS=INIMAGE&TRANSPARENT=TRUE&service=WMS&format=image/png&request=GetMap&styles=";

// A palette remapped by the colours of the answer itself.
enum class OverlayPalette { None, Cadastral, Admin };

struct OverlayRequest {
    std::string url;
    std::string file;            // in TempMap
    int flag = 0;                // layer flag 1..18, 0 none
    bool flagJoins = false;      // the flag ends as the AND of every request of its layer
    OverlayOptions options;
    OverlayPalette palette = OverlayPalette::None;
    std::vector<int> paletteColours;  // Admin: municipalities, state; Cadastral: maps, land register,
                                      // index of cadastral areas, parcel points, building points
    std::string fallbackUrl;     // asked once more there when the answer is not loaded
    std::string followUpUrl;     // drawn plain after a loaded answer, without a flag
};

// Every overlay request of the view in drawing order (the overlay rules of
// the layer dialog's settings); nothing while the overlays are not shown.
std::vector<OverlayRequest> WmsOverlayRequests(const ViewGeometry& view, const std::string& frame,
                                               const WmsSettings& settings);

// The labels of the map types that carry labels (2, 4, 6): the geographic
// names above zoom 11, else the settlement labels.
std::vector<OverlayRequest> LabelsOverlayRequests(const ViewGeometry& view, const std::string& frame);

// Downloads and draws the requests in order, writing their flags; a request
// that fails draws nothing.
void RunOverlayRequests(RasterImage& picture, const std::vector<OverlayRequest>& requests, LayerFlags& flags);

// Opacity 0..255 of a per-cent value: Round(p × 0.01 × 255).
int OpacityOfPercent(long double percent);

} // namespace zx
