#pragma once

// The orientation map of the republic: a 599 × 423 pixel picture whose pixel
// grid is tied to S-JTSK by a scale and an offset per axis (pixel x grows
// eastward as S-JTSK Y falls; pixel y grows southward with X), and the marker
// rectangle drawn around a point near the picture's edges.

#include <cstdint>

namespace zx {

struct OrientationPixel {
    int x = 0, y = 0;
    bool operator==(const OrientationPixel&) const = default;
};

// Rectangle with exclusive right and bottom, as the picture's canvas takes it.
struct OrientationRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const OrientationRect&) const = default;
};

// S-JTSK (metres) to the picture's pixel, rounded half to even.
OrientationPixel JtskToOrientationPixel(long double x, long double y);

// A pixel back to S-JTSK in whole metres.
void OrientationPixelToJtsk(std::int32_t& x, std::int32_t& y, int pixelX, int pixelY);

// The pixel lies where a marker can be drawn: 1..598 across, 1..422 down.
bool OrientationPixelInside(const OrientationPixel& pixel);

// The marker rectangle on the picture around an inside pixel (20 pixels each
// way, less near the right and bottom edges) and the same-sized rectangle at
// the origin of the save pictures.
void OrientationMarkerRects(OrientationRect& marker, OrientationRect& save, const OrientationPixel& pixel);

// The shared state of the orientation map between its uses.
struct OrientationMapState {
    bool OrientationShowMode = true;
    OrientationRect MarkerRect, SaveRect;  // OrientationMapPoint
    bool OrientationBlinkPhase = false;
    std::int32_t OrientationPickX = 0, OrientationPickY = 0;
    std::int32_t OrientationPickZoom = 0;
    bool OrientationPickCancelled = true;
    bool operator==(const OrientationMapState&) const = default;
};

extern OrientationMapState orientationMap;

} // namespace zx
