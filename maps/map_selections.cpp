/*
 * Turns what the user drew on a map picture into point selections and frames. The rectangle and
 * circle selectors share SelectWhere, which writes a one-based flag vector from zero-based screen
 * positions. The drawn-area functions work in pairs: Start at the press and Finish at the release
 * fill a SelectionFrameRecord in S-JTSK through PixelToJtsk. DrawnAreaHandOver then copies that
 * record into the frame the identical-point selection uses.
 */
#include "maps/map_selections.h"

#include <algorithm>
#include <cmath>

namespace zx {

namespace {

// Bounds are included and the two corners may come in either order, so a drag in any direction
// gives the same box.
bool InBox(ScreenPoint p, PixelPoint a, PixelPoint b)
{
    return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
           p.y <= std::max(a.y, b.y);
}

template <class Inside>
void SelectWhere(std::vector<bool>& selection, std::span<const ScreenPoint> screen, Inside inside)
{
    // The vector only grows, to one entry more than there are screen points, and entry 0 is never
    // written. With 3 points it gets at least 4 entries and entries 1..3 are set.
    if (selection.size() < screen.size() + 1)
        selection.resize(screen.size() + 1, false);
    for (std::size_t k = 1; k <= screen.size(); ++k)
        selection[k] = inside(screen[k - 1]);
}

long double Distance(long double x1, long double y1, long double x2, long double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

} // namespace

void SelectInRectangle(std::vector<bool>& selection, std::span<const ScreenPoint> screen, PixelPoint a, PixelPoint b)
{
    SelectWhere(selection, screen, [&](ScreenPoint p) { return InBox(p, a, b); });
}

void SelectInCircle(std::vector<bool>& selection, std::span<const ScreenPoint> screen, PixelPoint centre, int radius)
{
    SelectWhere(selection, screen, [&](ScreenPoint p) {
        // The distance is in pixels and the radius is included: a point 3 right and 4 down from
        // the centre lies inside a radius of 5.
        return std::hypot(static_cast<long double>(p.x - centre.x), static_cast<long double>(p.y - centre.y)) <=
               radius;
    });
}

void StartDrawnRectangle(SelectionFrameRecord& frame, const ViewGeometry& view, PixelPoint press)
{
    const JtskPoint p = PixelToJtsk(view, press.x, press.y);
    frame.Corner1X = p.X;
    frame.Corner1Y = p.Y;
}

void StartDrawnCircle(SelectionFrameRecord& frame, const ViewGeometry& view, PixelPoint press)
{
    const JtskPoint p = PixelToJtsk(view, press.x, press.y);
    frame.CentreX = p.X;
    frame.CentreY = p.Y;
}

bool FinishDrawnRectangle(SelectionFrameRecord& frame, const ViewGeometry& view, PixelPoint press,
                          PixelPoint release)
{
    // The frame is marked active, shown and tied to the current zoom before the size check. A
    // zero-width drag therefore still leaves an active frame with corner 3 set, only hidden.
    frame.Active = true;
    frame.Shown = true;
    frame.Kind = kFrameQuadrilateral;
    frame.DrawZoom = view.Zoom;
    const JtskPoint corner3 = PixelToJtsk(view, release.x, release.y);
    frame.Corner3X = corner3.X;
    frame.Corner3Y = corner3.Y;
    if (release.x == press.x || release.y == press.y) {
        frame.Shown = false;
        return false;
    }
    const bool right = release.x > press.x;
    const bool below = release.y > press.y;
    // Pixel y grows downward: 1 is a drag right and down, 2 left and up, 3 right and up, 4 left
    // and down.
    frame.DragDirection = right && below ? 1 : (!right && !below ? 2 : (right && !below ? 3 : 4));
    const JtskPoint corner4 = PixelToJtsk(view, press.x, release.y);
    const JtskPoint corner2 = PixelToJtsk(view, release.x, press.y);
    frame.Corner4X = corner4.X;
    frame.Corner4Y = corner4.Y;
    frame.Corner2X = corner2.X;
    frame.Corner2Y = corner2.Y;
    const JtskPoint centre = PixelToJtsk(view, (press.x + release.x) * 0.5L, (press.y + release.y) * 0.5L);
    frame.CentreX = centre.X;
    frame.CentreY = centre.Y;
    // Half the longer diagonal times 0.001, so kilometres for S-JTSK metres; a 3000 m diagonal
    // gives 1.5.
    frame.DistanceKm = std::max(Distance(frame.Corner1X, frame.Corner1Y, frame.Corner3X, frame.Corner3Y),
                                Distance(frame.Corner4X, frame.Corner4Y, frame.Corner2X, frame.Corner2Y)) *
                       0.0005L;
    return true;
}

bool FinishDrawnCircle(SelectionFrameRecord& frame, const ViewGeometry& view, PixelPoint centre, PixelPoint release,
                       int radiusPixels)
{
    frame.Active = true;
    frame.Shown = true;
    frame.Kind = kFrameCircle;
    frame.DrawZoom = view.Zoom;
    const JtskPoint corner3 = PixelToJtsk(view, release.x, release.y);
    frame.Corner3X = corner3.X;
    frame.Corner3Y = corner3.Y;
    // A release on the centre pixel returns false before the radius and distance are stored.
    if (release == centre)
        return false;
    frame.RadiusPixels = radiusPixels;
    // The centre comes from StartDrawnCircle, so that call must come first; the S-JTSK distance to
    // the release point times 0.001 gives kilometres.
    frame.DistanceKm = Distance(frame.CentreX, frame.CentreY, corner3.X, corner3.Y) * 0.001L;
    return true;
}

SelectionFrameRecord DrawnAreaHandOver(const SelectionFrameRecord& drawn)
{
    SelectionFrameRecord f = drawn;
    f.Shown = true;
    // Radii under 1 km are raised to 1. A circle returns here with its corners unchanged.
    if (f.DistanceKm < 1.0L)
        f.DistanceKm = 1.0L;
    if (f.Kind != kFrameQuadrilateral)
        return f;
    const long double xs[] = {f.Corner1X, f.Corner2X, f.Corner3X, f.Corner4X};
    const long double ys[] = {f.Corner1Y, f.Corner2Y, f.Corner3Y, f.Corner4Y};
    f.MinX = static_cast<double>(*std::min_element(std::begin(xs), std::end(xs)));
    f.MaxX = static_cast<double>(*std::max_element(std::begin(xs), std::end(xs)));
    f.MinY = static_cast<double>(*std::min_element(std::begin(ys), std::end(ys)));
    f.MaxY = static_cast<double>(*std::max_element(std::begin(ys), std::end(ys)));
    struct Corner {
        long double x, y;
    };
    const Corner c1{drawn.Corner1X, drawn.Corner1Y}, c2{drawn.Corner2X, drawn.Corner2Y};
    const Corner c3{drawn.Corner3X, drawn.Corner3Y}, c4{drawn.Corner4X, drawn.Corner4Y};
    // New corners 1, 3, 2, 4 by the direction of the drag.
    Corner n1 = c1, n3 = c3, n2 = c2, n4 = c4;
    // With direction 1 the press is already the upper-left corner. With direction 2 the release is
    // the upper-left corner, so corners 1 and 3 swap, and so do 2 and 4.
    switch (drawn.DragDirection) {
    case 2:
        n1 = c3, n3 = c1, n2 = c4, n4 = c2;
        break;
    case 3:
        n1 = c4, n3 = c2, n2 = c1, n4 = c3;
        break;
    case 4:
        n1 = c2, n3 = c4, n2 = c3, n4 = c1;
        break;
    default:
        break;
    }
    f.Corner1X = n1.x, f.Corner1Y = n1.y;
    f.Corner2X = n2.x, f.Corner2Y = n2.y;
    f.Corner3X = n3.x, f.Corner3Y = n3.y;
    f.Corner4X = n4.x, f.Corner4Y = n4.y;
    return f;
}

void ApplyPointSelection(std::vector<bool>& active, std::span<const ScreenPoint> screen, PixelPoint a, PixelPoint b,
                         SelectionOperation operation)
{
    // Walks only the shorter of the two ranges. Inside points become active except when removing;
    // outside points become inactive only for a new selection, and add or remove keeps them.
    for (std::size_t k = 0; k < active.size() && k < screen.size(); ++k) {
        const bool inside = InBox(screen[k], a, b);
        if (inside)
            active[k] = operation != SelectionOperation::RemoveFromSelection;
        else if (operation == SelectionOperation::NewSelection)
            active[k] = false;
    }
}

std::vector<PixelPoint> RectangleOutline(PixelPoint s, PixelPoint c)
{
    // An equal start and corner fall into this case and give the two-point segment {s, s}.
    if (s.x == c.x)
        return {s, {s.x, c.y}};
    if (s.y == c.y)
        return {s, {c.x, s.y}};
    return {s, {s.x, c.y}, c, {c.x, s.y}, s};
}

} // namespace zx
