#pragma once

// The few drawing operations of the 3D view on a picture in memory: pixels,
// one-pixel lines, polylines and polygons filled with a colour or a tiled
// pattern (even-odd rule, as the platform's polygon fill).

#include "core/line_geometry.h"
#include "core/raster_image.h"
#include "widgets/tcolor.h"

#include <optional>
#include <span>

namespace zx {

inline void SetPixelColour(RasterImage& image, int x, int y, TColor colour)
{
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return;
    std::uint8_t* p = image.pixel(x, y);
    p[0] = static_cast<std::uint8_t>(colour & 0xFF);
    p[1] = static_cast<std::uint8_t>((colour >> 8) & 0xFF);
    p[2] = static_cast<std::uint8_t>((colour >> 16) & 0xFF);
    p[3] = 255;
}

inline TColor PixelColour(const RasterImage& image, int x, int y)
{
    const std::uint8_t* p = image.pixel(x, y);
    return static_cast<TColor>(p[0] | (p[1] << 8) | (p[2] << 16));
}

void FillRaster(RasterImage& image, TColor colour);
// From a to b, both ends drawn.
void DrawLine(RasterImage& image, ScreenPoint a, ScreenPoint b, TColor colour);
void DrawPolyline(RasterImage& image, std::span<const ScreenPoint> points, TColor colour);
// The polygon's interior in fill (or the pattern tiled from the picture's
// origin), then its closed outline when one is given.
void FillPolygon(RasterImage& image, std::span<const ScreenPoint> points, TColor fill, std::optional<TColor> outline);
void FillPolygonPattern(RasterImage& image, std::span<const ScreenPoint> points, const RasterImage& pattern,
                        std::optional<TColor> outline);

} // namespace zx
