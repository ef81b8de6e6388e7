/*
 * Looks up the bar's ground length and pixel length by zoom, builds the label, and places the bar,
 * ticks and label relative to the picture's bottom edge.
 */
#include "maps/scale_bar.h"

#include "core/rounding.h"
#include "maps/map_types.h"

#include <array>
#include <stdexcept>

namespace zx {

namespace {

constexpr std::array<long long, 15> kMetres{320000, 160000, 80000, 40000, 20000, 10000, 6000, 2800,
                                            1500,   700,    360,   160,   80,    40,    20};
constexpr std::array<int, 15> kPixels{156, 156, 156, 156, 156, 156, 188, 175, 188, 175, 180, 160, 160, 160, 160};

std::size_t ZoomIndex(int zoom)
{
    // Both ScaleBarMetres and ScaleBarPixels throw here for a zoom off the ladder, and so does
    // LayoutScaleBar.
    if (zoom < kLowestZoom || zoom > kHighestZoom)
        throw std::out_of_range("zoom outside the ladder");
    return static_cast<std::size_t>(zoom - kLowestZoom);
}

} // namespace

long long ScaleBarMetres(int zoom) { return kMetres[ZoomIndex(zoom)]; }
int ScaleBarPixels(int zoom) { return kPixels[ZoomIndex(zoom)]; }

std::string ScaleBarLabel(long long metres)
{
    // 6000 gives "6 km", while 2800 and 3000 itself stay in metres, as "2800 m".
    if (metres > 3000)
        return std::to_string(RoundToInt(metres * 0.001L)) + " km";
    return std::to_string(metres) + " m";
}

ScaleBarLayout LayoutScaleBar(int zoom, int pictureHeight, int labelHeight)
{
    ScaleBarLayout s;
    s.metres = ScaleBarMetres(zoom);
    s.pixels = ScaleBarPixels(zoom);
    s.label = ScaleBarLabel(s.metres);
    s.right = s.pixels + 30;
    s.barY = pictureHeight - 20;
    s.tickTop = pictureHeight - 22;
    s.tickBottom = pictureHeight - 18;
    // With pixels 160 and t 20, this gives 80 − 10 + 25 = 95, so the label sits near the middle of
    // the bar running from 30 to 190.
    s.labelLeft = static_cast<int>(RoundToInt(s.pixels * 0.5L - labelHeight * 0.5L)) + 25;
    s.labelTop = pictureHeight - 40;
    return s;
}

} // namespace zx
