/*
 * Mixes the historical picture into the target picture either everywhere with one weight or only
 * inside a lens. The whole-picture path precomputes the mix of every channel pair, while the lens
 * paths mix pixel by pixel because their weight can fall off with distance from the centre.
 * BlendState carries the lens between redraws: its zoom, its ground centre and its pixel centre.
 * Once LensPlaced is set, the circle and the polygon are rebuilt from ground coordinates, so they
 * follow panning and zooming.
 */
#include "maps/historical_blend.h"

#include "core/point_in_polygon.h"
#include "core/rounding.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zx {

int BlendWeightOfLevel(int level)
{
    // Level 0 shows only the historical picture (100) and level 10 only the map (0); level 3 gives
    // 70.
    return 100 - 10 * level;
}

namespace {

std::uint8_t MixChannel(int h, int m, long double weight)
{
    const long double w = weight / 100.0L;
    // For example, weight 70 with h 200 and m 100 gives 140 + 30 = 170.
    return static_cast<std::uint8_t>(std::clamp<long long>(RoundToInt(w * h + (1.0L - w) * m), 0, 255));
}

// The lens mixes with a weight that changes from pixel to pixel: in double,
// whose rounding of the rare exact halves may differ from the whole-picture
// blend's but costs a fraction.
void MixPixel(std::uint8_t* out, const std::uint8_t* h, const std::uint8_t* m, const ChannelTable* adjust,
              double weight)
{
    const double w = weight / 100.0;
    for (int c = 0; c < 3; ++c) {
        // The adjustment table is applied to the historical channel before mixing, as in the
        // whole-picture blend.
        const int hc = adjust ? (*adjust)[h[c]] : h[c];
        out[c] = static_cast<std::uint8_t>(std::clamp(std::lrint(w * hc + (1.0 - w) * m[c]), 0L, 255L));
    }
}

bool Covers(const RasterImage& picture, int width, int height)
{
    return picture.width >= width && picture.height >= height;
}

} // namespace

void BlendHistoricalMap(RasterImage& target, const BlendSources& sources, int weight, int width, int height)
{
    // If any of the three pictures is smaller than the area, the blend stops, so every pixel read
    // below exists.
    if (!Covers(target, width, height) || !Covers(sources.historical, width, height) ||
        !Covers(sources.composed, width, height))
        return;
    // One weight for every pixel: the mixes of all channel pairs once.
    std::vector<std::uint8_t> mix(256 * 256);
    // The table is indexed h × 256 + m. Because the historical value is looked up after
    // adjustment, the table covers adjusted values.
    for (int h = 0; h < 256; ++h)
        for (int m = 0; m < 256; ++m)
            mix[static_cast<std::size_t>(h * 256 + m)] = MixChannel(h, m, weight);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* out = target.pixel(0, y);
        const std::uint8_t* hp = sources.historical.pixel(0, y);
        const std::uint8_t* mp = sources.composed.pixel(0, y);
        // Only the three colour bytes are written, so the target's alpha keeps its value. Each row
        // is walked from pixel(0, y) in 4-byte steps.
        for (int x = 0; x < width; ++x, out += 4, hp += 4, mp += 4)
            for (int c = 0; c < 3; ++c) {
                const int h = sources.adjust ? (*sources.adjust)[hp[c]] : hp[c];
                out[c] = mix[static_cast<std::size_t>(h * 256 + mp[c])];
            }
    }
}

namespace {

double LensWeight(const BlendState& state, double distance, double reach)
{
    // A constant lens uses 100 minus the transparency everywhere. Otherwise the weight falls
    // linearly from 100 at the centre to 0 at reach, so a distance of 25 out of 100 gives 75.
    if (state.LocalBlendConstant)
        return 100 - state.LocalBlendTransparency;
    return 100.0 - distance / reach * 100.0;
}

PixelPoint PixelOfGround(const ViewGeometry& view, long double x, long double y)
{
    // S-JTSK Y grows to the left on the picture and X grows downwards. At resolution 2, a point
    // whose Y is 10 above the centre lies 5 pixels left of the centre pixel. The lines that store
    // the lens centre in CircleLens invert this.
    const long double r = ZoomResolution(view.Zoom);
    return {static_cast<int>(RoundToInt(view.CentrePixelX - (y - view.CentreY) / r)),
            static_cast<int>(RoundToInt((x - view.CentreX) / r + view.CentrePixelY))};
}

void CircleLens(RasterImage& target, const BlendSources& sources, const ViewGeometry& view, BlendState& state)
{
    const long double r = ZoomResolution(view.Zoom);
    PixelPoint centre = state.LensCentrePixel;
    bool reaches = true;
    const int width = view.PictureWidth, height = view.PictureHeight;
    if (state.LensPlaced) {
        // The radius is rescaled by the zoom difference as a power of two: a radius of 40 grows to
        // 80 one level in and shrinks to 10 two levels out. The result is stored back, so the
        // rounding carries into the next redraw.
        const int d = view.Zoom - state.LensZoom;
        if (d < 0)
            state.LensRadius = static_cast<int>(RoundToInt(state.LensRadius / std::ldexp(1.0L, -d)));
        else if (d > 0)
            state.LensRadius = static_cast<int>(RoundToInt(state.LensRadius * std::ldexp(1.0L, d)));
        centre = PixelOfGround(view, state.LensCentreX, state.LensCentreY);
        const int radius = state.LensRadius;
        // The circle is drawn when its centre lies within one radius of the picture on every side,
        // so a lens centred off the picture can still reach into it.
        reaches = -radius < centre.x && centre.x < width + radius && -radius < centre.y && centre.y < height + radius;
    }
    const int radius = state.LensRadius;
    if (reaches && radius > 0) {
        // Only the part of the square that lies in the picture: a lens grown
        // by zooming in may be far larger than the picture.
        const int x0 = std::max(centre.x - radius, 0), x1 = std::min(centre.x + radius, width - 1);
        const int y0 = std::max(centre.y - radius, 0), y1 = std::min(centre.y + radius, height - 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const double dx = x - centre.x, dy = y - centre.y;
                const double distance = std::sqrt(dx * dx + dy * dy);
                // The corners of the square beyond the radius are skipped, which leaves a disc.
                if (distance > radius)
                    continue;
                MixPixel(target.pixel(x, y), sources.historical.pixel(x, y), sources.composed.pixel(x, y),
                         sources.adjust, LensWeight(state, distance, radius));
            }
    }
    // Stores the ground point under the pixel centre, unrounded. Once LensPlaced is set, the next
    // redraw returns the lens to that ground point even if the view has moved.
    state.LensZoom = view.Zoom;
    state.LensCentreY = view.CentreY - (centre.x - view.CentrePixelX) * r;
    state.LensCentreX = (centre.y - view.CentrePixelY) * r + view.CentreX;
    state.LensCentrePixel = centre;
}

void PolygonLens(RasterImage& target, const BlendSources& sources, const ViewGeometry& view, BlendState& state)
{
    std::vector<PixelPoint> vertices = state.LensPolygonPixels;
    if (state.LensPlaced) {
        vertices.clear();
        // The vertex count is bounded by both coordinate arrays, and a negative count counts as
        // zero.
        const std::size_t n = std::min<std::size_t>({static_cast<std::size_t>(std::max(state.LensPolygonCount, 0)),
                                                     state.LensPolygonX.size(), state.LensPolygonY.size()});
        for (std::size_t k = 0; k < n; ++k)
            vertices.push_back(PixelOfGround(view, state.LensPolygonX[k], state.LensPolygonY[k]));
    }
    if (vertices.size() < 3)
        return;
    int left = vertices[0].x, right = left, top = vertices[0].y, bottom = top;
    for (const PixelPoint& p : vertices) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int width = view.PictureWidth, height = view.PictureHeight;
    // A bounding box lying wholly left, right, above or below the picture leaves nothing to mix.
    if (right <= 0 || left >= width - 1 || bottom <= 0 || top >= height - 1)
        return;
    std::vector<PolygonEdge> edges;
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        const PixelPoint& a = vertices[k];
        // The modulo closes the polygon with an edge from the last vertex back to the first.
        const PixelPoint& b = vertices[(k + 1) % vertices.size()];
        edges.push_back({static_cast<long double>(a.x), static_cast<long double>(a.y), static_cast<long double>(b.x),
                         static_cast<long double>(b.y)});
    }
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    // The reach is half the box's diagonal, measured from the box centre. Every pixel inside the
    // polygon lies inside the box and so within that reach, which gives it a weight of at least 0.
    const double halfDiagonal = std::hypot(static_cast<double>(right - left), bottom - top) / 2.0;
    // Strictly inside the box, and inside the picture: x = width would be past its last column.
    const int x0 = std::max(left + 1, 0), x1 = std::min(right - 1, width - 1);
    const int y0 = std::max(top + 1, 0), y1 = std::min(bottom - 1, height - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (!PointInPolygon(static_cast<int>(edges.size()), edges, true, x, y, x))
                continue;
            const double distance = std::hypot(x - cx, y - cy);
            MixPixel(target.pixel(x, y), sources.historical.pixel(x, y), sources.composed.pixel(x, y),
                     sources.adjust, LensWeight(state, distance, halfDiagonal));
        }
}

} // namespace

void BlendHistoricalLens(RasterImage& target, const BlendSources& sources, const ViewGeometry& view,
                         BlendState& state)
{
    const bool polygon = state.LensPolygonCount > 0;
    // With no circle radius and no polygon there is nothing to blend.
    if (state.LensRadius == 0 && !polygon)
        return;
    const int width = view.PictureWidth, height = view.PictureHeight;
    if (!Covers(target, width, height) || !Covers(sources.historical, width, height) ||
        !Covers(sources.composed, width, height))
        return;
    // Both lenses may be present. Where both cover a pixel, the polygon's mix is written last.
    if (state.LensRadius != 0)
        CircleLens(target, sources, view, state);
    if (polygon)
        PolygonLens(target, sources, view, state);
    // This is set only after a blend has run. The first drawing therefore uses the stored pixels,
    // and every later one uses the ground coordinates.
    state.LensPlaced = true;
}

} // namespace zx
