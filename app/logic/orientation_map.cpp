/*
 * Converts between S-JTSK metres and pixels of the orientation picture, using one scale and one
 * offset per axis, and works out the marker rectangle around a pixel; it also defines the shared
 * orientationMap state.
 */
#include "app/logic/orientation_map.h"

#include "core/rounding.h"

#include <algorithm>

namespace zx {

OrientationMapState orientationMap;

namespace {

// Scale (metres per pixel) and origin of the picture of the republic.
constexpr long double kOriginY = 933826.0L;
constexpr long double kOriginX = 893271.0L;
constexpr long double kMetresPerPixelX = 894.245L;   // along pixel x, against S-JTSK Y
constexpr long double kMetresPerPixelY = 881.7099L;  // along pixel y, with S-JTSK X

constexpr int kMarkerReach = 20;

} // namespace

OrientationPixel JtskToOrientationPixel(long double x, long double y)
{
    // Example: y = 924883.55 gives (933826 − 924883.55) / 894.245 = 10 for pixel x, and x =
    // 910905.198 gives (910905.198 − 893271) / 881.7099 = 20 for pixel y.
    return {static_cast<int>(RoundToInt((kOriginY - y) / kMetresPerPixelX)),
            static_cast<int>(RoundToInt((x - kOriginX) / kMetresPerPixelY))};
}

void OrientationPixelToJtsk(std::int32_t& x, std::int32_t& y, int pixelX, int pixelY)
{
    y = static_cast<std::int32_t>(RoundToInt(kOriginY - pixelX * kMetresPerPixelX));
    // The inverse of JtskToOrientationPixel, rounded to whole metres, so pixel 10 across gives y =
    // round(924883.55) = 924884.
    x = static_cast<std::int32_t>(RoundToInt(pixelY * kMetresPerPixelY + kOriginX));
}

bool OrientationPixelInside(const OrientationPixel& p) { return p.x >= 1 && p.x <= 598 && p.y >= 1 && p.y <= 422; }

void OrientationMarkerRects(OrientationRect& marker, OrientationRect& save, const OrientationPixel& p)
{
    const int a = std::min(p.x, kMarkerReach);
    const int b = std::min(p.y, kMarkerReach);
    // Near the right edge the reach shrinks so the right side stops at 599: p.x = 590 gives c = 9
    // and right = 599.
    const int c = p.x <= 579 ? kMarkerReach : 599 - p.x;
    const int d = p.y <= 403 ? kMarkerReach : 423 - p.y;
    marker = {p.x - a, p.y - b, p.x + c, p.y + d};
    // For a pixel away from all edges, a = b = c = d = 20, so save is {0, 0, 41, 41}.
    save = {0, 0, a + c + 1, b + d + 1};
}

} // namespace zx
