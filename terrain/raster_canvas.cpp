/*
 * Draws onto a RasterImage: a whole-picture fill, clipped one-pixel lines, open polylines, and
 * closed polygons filled with a colour or with a pattern tiled from the picture origin.
 * ScanPolygon hands each row's inside spans to a callback that sets the pixels, and the outline
 * then goes over the fill through DrawLine.
 */
#include "terrain/raster_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace zx {
namespace {

// Calls span(y, x0, x1) for every run of pixels whose centre lies inside the
// polygon by the even-odd rule, clipped to the picture.
template <typename Span>
void ScanPolygon(const RasterImage& image, std::span<const ScreenPoint> points, Span span)
{
    // Fewer than three points enclose nothing.
    if (points.size() < 3)
        return;
    int top = points[0].y, bottom = points[0].y;
    for (const ScreenPoint& p : points)
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    top = std::max(top, 0);
    bottom = std::min(bottom, image.height - 1);
    std::vector<double> crossings;
    crossings.reserve(points.size());
    for (int y = top; y <= bottom; ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const ScreenPoint& a = points[i];
            const ScreenPoint& b = points[(i + 1) % points.size()];
            if (a.y == b.y)
                continue;
            // Half-open in y, so a vertex shared by two edges counts once.
            const int lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
            if (y < lo || y >= hi)
                continue;
            // Example: for the triangle (0,0), (4,0), (0,4), row 2 skips the horizontal edge and
            // crosses at 0 and 2, so span(2, 0, 2) is called; at row 4 both slanted edges end and
            // are excluded, so that row stays empty.
            crossings.push_back(a.x + (static_cast<double>(y) - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings pair up as enter and leave, and an unpaired last crossing is ignored;
        // ceil and floor keep only the whole pixels between each pair.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const int x0 = std::max(0, static_cast<int>(std::ceil(crossings[i])));
            const int x1 = std::min(image.width - 1, static_cast<int>(std::floor(crossings[i + 1])));
            if (x0 <= x1)
                span(y, x0, x1);
        }
    }
}

// Closed: the last point joins the first.
void DrawOutline(RasterImage& image, std::span<const ScreenPoint> points, TColor colour)
{
    for (std::size_t i = 0; i < points.size(); ++i)
        DrawLine(image, points[i], points[(i + 1) % points.size()], colour);
}

} // namespace

void FillRaster(RasterImage& image, TColor colour)
{
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            SetPixelColour(image, x, y, colour);
}

void DrawLine(RasterImage& image, ScreenPoint a, ScreenPoint b, TColor colour)
{
    // A line reaching outside the picture is cut to it first (Liang and
    // Barsky), so that a wild projected point costs no more than the picture.
    const bool inside = a.x >= 0 && a.y >= 0 && b.x >= 0 && b.y >= 0 && a.x < image.width && b.x < image.width &&
                        a.y < image.height && b.y < image.height;
    // Each picture edge gives p·t ≤ q: p < 0 raises t0, p > 0 lowers t1, and p = 0 with q < 0 lies
    // wholly outside. Example on a picture 8 pixels wide: (−10,5) to (10,5) gives t0 = 0.5 and t1
    // = 0.85, so (0,5) to (7,5) is drawn.
    if (!inside) {
        const double x0 = a.x, y0 = a.y, dxf = static_cast<double>(b.x) - a.x, dyf = static_cast<double>(b.y) - a.y;
        double t0 = 0.0, t1 = 1.0;
        const double p[4] = {-dxf, dxf, -dyf, dyf};
        const double q[4] = {x0, image.width - 1 - x0, y0, image.height - 1 - y0};
        for (int i = 0; i < 4; ++i) {
            if (p[i] == 0.0) {
                if (q[i] < 0)
                    return;
                continue;
            }
            const double r = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, r);
            else
                t1 = std::min(t1, r);
        }
        if (t0 > t1)
            return;
        const ScreenPoint c{static_cast<int>(std::lround(x0 + t0 * dxf)), static_cast<int>(std::lround(y0 + t0 * dyf))};
        const ScreenPoint d{static_cast<int>(std::lround(x0 + t1 * dxf)), static_cast<int>(std::lround(y0 + t1 * dyf))};
        a = c;
        b = d;
    }
    // Bresenham for all octants with dy kept negative, so one step may move x and y together.
    int x = a.x, y = a.y;
    const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        SetPixelColour(image, x, y, colour);
        if (x == b.x && y == b.y)
            break;
        const int e2 = 2 * error;
        if (e2 >= dy)
            error += dy, x += sx;
        if (e2 <= dx)
            error += dx, y += sy;
    }
}

void DrawPolyline(RasterImage& image, std::span<const ScreenPoint> points, TColor colour)
{
    // Fewer than two points draw nothing.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        DrawLine(image, points[i], points[i + 1], colour);
}

void FillPolygon(RasterImage& image, std::span<const ScreenPoint> points, TColor fill, std::optional<TColor> outline)
{
    ScanPolygon(image, points, [&](int y, int x0, int x1) {
        for (int x = x0; x <= x1; ++x)
            SetPixelColour(image, x, y, fill);
    });
    if (outline)
        DrawOutline(image, points, *outline);
}

void FillPolygonPattern(RasterImage& image, std::span<const ScreenPoint> points, const RasterImage& pattern,
                        std::optional<TColor> outline)
{
    // With an empty pattern nothing is filled, but the outline is still drawn.
    if (!pattern.empty())
        ScanPolygon(image, points, [&](int y, int x0, int x1) {
            // x and y are clipped to be non-negative, so the modulo tiles the pattern from the
            // picture origin.
            for (int x = x0; x <= x1; ++x)
                SetPixelColour(image, x, y, PixelColour(pattern, x % pattern.width, y % pattern.height));
        });
    if (outline)
        DrawOutline(image, points, *outline);
}

} // namespace zx
