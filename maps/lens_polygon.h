#pragma once

// The lens polygon of the user map: left clicks add vertices, a double click
// (or the 101st vertex) closes the polygon, which becomes the outline inside
// which the historical map is blended.  A vertex whose edge would cross the
// polygon or run back over the last edge is refused with "Nepřípustná
// linie!"; a vertex in line with the last edge replaces its end instead.

#include "core/conversion_state.h"
#include "maps/view_model.h"

#include <array>
#include <vector>

namespace zx {

inline constexpr int kLensVertexSlots = 101;

struct LensPolygonInput {
    bool LensPolygonMode = false;
    int LensVertexCount = 0;
    std::array<PixelPoint, kLensVertexSlots> LensVertexPixels{};
    std::array<long double, kLensVertexSlots> LensVertexX{};
    std::array<long double, kLensVertexSlots> LensVertexY{};
    std::array<long double, 3> LensLastLine{};  // K, M, N of the line through the last two vertices
    int BoxMinX = 10000, BoxMaxX = -10000, BoxMinY = 10000, BoxMaxY = -10000;
    bool LensClosePending = false;
    bool LensInputError = false;
    bool operator==(const LensPolygonInput&) const = default;
};

// How the window shows the input: every edge in the inverting pen (drawing
// it again removes it), the refusal box, and the closed outline.
class LensCanvas {
public:
    virtual ~LensCanvas() = default;
    virtual void DrawEdge(PixelPoint from, PixelPoint to) = 0;
    virtual void Refuse() = 0;  // "Nepřípustná linie!"
    // The outline in S-JTSK and in pixels; the window turns the lens on and refreshes.
    virtual void Closed(const std::vector<JtskPoint>& outline, const std::vector<PixelPoint>& pixels) = 0;
    // The input ended: the elevation and measuring buttons come back.
    virtual void Ended() = 0;
};

// A press while no closing is pending adds a vertex; while one is pending it closes.
void LensPress(LensPolygonInput& input, const ViewGeometry& view, PixelPoint p, LensCanvas& canvas);
// A double click on the picture: a closing is pending from three vertices on.
void LensDoubleClick(LensPolygonInput& input);
// Esc: the drawn edges are erased and the input ends.
void LensAbort(LensPolygonInput& input, LensCanvas& canvas);
// A redraw of the map ends an unfinished input (its edges vanish with the picture).
void LensAbandon(LensPolygonInput& input);

} // namespace zx
