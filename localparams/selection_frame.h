#pragma once

// The frame that chooses identical points by place: a circle (centre and
// distance) or a quadrilateral (corners 1, 2, 3, 4 in order around it).  The
// user frame dialog and the map window's area selection write it; the
// selection of identical points reads it.

#include "core/conversion_state.h"

#include <cstdint>
#include <vector>

namespace zx {

struct SelectionFrameRecord {
    bool Active = false;        // the selection of identical points uses the frame
    bool Shown = false;         // drawn on the computed-points view
    std::int32_t Kind = 0;      // 1 centre and distance (circle), 2 quadrilateral
    std::int32_t DrawZoom = 0;  // zoom of the computed-points view the frame was drawn at
    std::int32_t RadiusPixels = 0;
    long double CentreX = 0.0L, CentreY = 0.0L;  // S-JTSK metres
    long double Corner1X = 0.0L, Corner1Y = 0.0L;
    long double Corner3X = 0.0L, Corner3Y = 0.0L;  // diagonally opposite corner 1
    long double DistanceKm = 0.0L;                 // radius of the selection
    long double Corner4X = 0.0L, Corner4Y = 0.0L;
    long double Corner2X = 0.0L, Corner2Y = 0.0L;
    double MinX = 0.0, MaxX = 0.0, MinY = 0.0, MaxY = 0.0;  // bounding box of the corners
    std::int32_t DragDirection = 0;                         // 1..4, how a rectangle was dragged
    bool operator==(const SelectionFrameRecord&) const = default;
};

inline constexpr std::int32_t kFrameCircle = 1;
inline constexpr std::int32_t kFrameQuadrilateral = 2;

struct SelectionFrames {
    SelectionFrameRecord IdentSelectionFrame;  // read by the selection of identical points
    SelectionFrameRecord DrawnAreaFrame;       // the area drawn on the computed-points view
    bool operator==(const SelectionFrames&) const = default;
};

extern SelectionFrames selectionFrames;

// A circle around the computed points (S-JTSK X, Y): the centre of their box
// to the whole metre, the radius half the box's larger side to the whole
// kilometre plus one, never under 4 km.  False, the frame untouched, without points.
bool ComputeComputedPointsFrame(const std::vector<JtskPoint>& points, SelectionFrameRecord& frame);

} // namespace zx
