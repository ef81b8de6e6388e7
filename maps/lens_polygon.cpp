/*
 * Collects the lens polygon press by press. A press is refused if it repeats the last vertex, runs
 * back along the last edge's line or crosses the chain; otherwise it is stored both as a pixel and
 * as an S-JTSK point. A press that continues the last edge in a straight line moves the last
 * vertex instead of adding one. A double click only arms the close, so the next press closes the
 * polygon, and filling the last slot closes it automatically. Closing, LensAbort and LensAbandon
 * all reset the count, the pending close and the mode.
 */
#include "maps/lens_polygon.h"

#include "core/line_geometry.h"

#include <algorithm>

namespace zx {

namespace {

std::array<long double, 3> LineThrough(PixelPoint a, PixelPoint b)
{
    std::array<long double, 3> line{};
    // The three numbers are compared with == elsewhere, so two edges count as one line only when
    // their results are exactly equal.
    LineSlopeIntercept(line[0], line[1], line[2], a.x, a.y, b.x, b.y);
    return line;
}

// From A over B, P turns back in a coordinate in which the edge A → B moves.
bool RunsBack(PixelPoint a, PixelPoint b, PixelPoint p)
{
    // With A (0, 0) and B (10, 0) the edge moves right, so P (5, 0) runs back and P (15, 0) does
    // not. y is not tested because the edge does not move in it.
    return (b.x > a.x && p.x <= b.x) || (b.x < a.x && p.x >= b.x) || (b.y > a.y && p.y <= b.y) ||
           (b.y < a.y && p.y >= b.y);
}

// The segment p → q crosses the edge i → i + 1 of the polygon.
bool Crosses(const LensPolygonInput& in, int i, PixelPoint p, PixelPoint q)
{
    const PixelPoint a = in.LensVertexPixels[static_cast<std::size_t>(i)];
    const PixelPoint b = in.LensVertexPixels[static_cast<std::size_t>(i + 1)];
    int ix = 0, iy = 0;
    bool parallel = false;
    // The rounded crossing point must lie in both segments' bounding boxes, and parallel segments
    // never cross.
    IntersectLinesRounded(ix, iy, parallel, a.x, a.y, b.x, b.y, p.x, p.y, q.x, q.y);
    return !parallel && PointInBoundingBoxInt(ix, iy, p.x, p.y, q.x, q.y) &&
           PointInBoundingBoxInt(ix, iy, a.x, a.y, b.x, b.y);
}

PixelPoint& Vertex(LensPolygonInput& in, int k)
{
    return in.LensVertexPixels[static_cast<std::size_t>(k)];
}

void EraseEdges(LensPolygonInput& in, LensCanvas& canvas)
{
    for (int i = 0; i + 1 < in.LensVertexCount; ++i)
        canvas.DrawEdge(Vertex(in, i), Vertex(in, i + 1));
}

void Close(LensPolygonInput& in, PixelPoint closingPress, bool automatic, LensCanvas& canvas)
{
    const auto dropped = [&in] { in.LensClosePending = false; };
    // After a refused press the close request is dropped and the polygon stays open.
    if (in.LensInputError)
        return dropped();
    const int c = in.LensVertexCount;
    const PixelPoint first = Vertex(in, 0);
    const PixelPoint last = Vertex(in, c - 1);
    const PixelPoint beforeLast = Vertex(in, c - 2);
    // A closing edge that doubles back along the last edge is refused.
    bool refused = LineThrough(beforeLast, last) == LineThrough(last, first) && RunsBack(beforeLast, last, first);
    const PixelPoint from = automatic ? last : closingPress;
    // Only edges 1 to c − 3 are tested. Edge 0 starts at the first vertex and edge c − 2 ends at
    // the last, so both meet the closing edge at its ends.
    for (int i = 1; !refused && i <= c - 3; ++i)
        refused = Crosses(in, i, from, first);
    if (refused) {
        if (!automatic)
            return dropped();
        // The arrays are full: the input cannot go on, so it ends as Esc ends it.
        canvas.Refuse();
        LensAbort(in, canvas);
        return;
    }
    canvas.DrawEdge(last, first);
    int count = c;
    // When the last edge and the first edge lie on one line, pixel vertex 0 takes the last
    // vertex's place and the count drops by one, so that run becomes a single edge.
    if (LineThrough(beforeLast, last) == LineThrough(first, Vertex(in, 1))) {
        Vertex(in, 0) = last;
        --count;
    }
    std::vector<JtskPoint> outline;
    std::vector<PixelPoint> pixels;
    for (int k = 0; k < count; ++k) {
        outline.push_back({in.LensVertexX[static_cast<std::size_t>(k)], in.LensVertexY[static_cast<std::size_t>(k)]});
        pixels.push_back(Vertex(in, k));
    }
    in.LensVertexCount = 0;
    in.LensClosePending = false;
    in.LensPolygonMode = false;
    canvas.Closed(outline, pixels);
    canvas.Ended();
}

} // namespace

void LensPress(LensPolygonInput& in, const ViewGeometry& view, PixelPoint p, LensCanvas& canvas)
{
    if (in.LensClosePending) {
        Close(in, p, false, canvas);
        return;
    }
    const int n = in.LensVertexCount;
    const auto refuse = [&] {
        canvas.Refuse();
        in.LensInputError = true;
    };
    // A press on the last vertex's pixel is refused. Until a later press is accepted, the error
    // flag makes any close drop.
    if (n > 0 && p == Vertex(in, n - 1))
        return refuse();
    if (n == 0) {
        // Sentinel values that the first vertex replaces on every side.
        in.BoxMinX = in.BoxMinY = 10000;
        in.BoxMaxX = in.BoxMaxY = -10000;
    }
    std::array<long double, 3> line{};
    if (n > 0)
        line = LineThrough(Vertex(in, n - 1), p);
    const bool same = n > 1 && line == in.LensLastLine;
    if (same && RunsBack(Vertex(in, n - 2), Vertex(in, n - 1), p))
        return refuse();
    // Edge n − 2 ends at the last vertex and meets the new edge there, so it is left out.
    for (int i = 0; i <= n - 3; ++i)
        if (Crosses(in, i, p, Vertex(in, n - 1)))
            return refuse();
    in.LensInputError = false;
    // The pixel is written before the merge test. When the press merges, the count drops and the
    // S-JTSK point and vertex count follow the moved vertex, which leaves this slot beyond the
    // count.
    Vertex(in, n) = p;
    int count = n;
    if (n > 1) {
        PixelPoint& a = Vertex(in, n - 2);
        PixelPoint& b = Vertex(in, n - 1);
        const PixelPoint old = b;
        bool merged = true;
        // With (0, 0), (10, 0) and a press at (20, 0), the vertex (10, 0) moves to (20, 0) and the
        // count stays 2. Vertical and horizontal runs are tested by their coordinates, any other
        // run by its line's numbers.
        if (a.x == b.x && b.x == p.x)
            b.y = p.y;
        else if (a.y == b.y && b.y == p.y)
            b.x = p.x;
        else if (same)
            b = p;
        else
            merged = false;
        if (merged) {
            canvas.DrawEdge(a, old);  // the shortened run is drawn anew below
            --count;
        }
    }
    in.LensLastLine = line;
    const JtskPoint jtsk = PixelToJtsk(view, p.x, p.y);
    in.LensVertexX[static_cast<std::size_t>(count)] = jtsk.X;
    in.LensVertexY[static_cast<std::size_t>(count)] = jtsk.Y;
    in.BoxMinX = std::min(in.BoxMinX, p.x);
    in.BoxMaxX = std::max(in.BoxMaxX, p.x);
    in.BoxMinY = std::min(in.BoxMinY, p.y);
    in.BoxMaxY = std::max(in.BoxMaxY, p.y);
    in.LensVertexCount = count + 1;
    if (in.LensVertexCount >= 2)
        canvas.DrawEdge(Vertex(in, in.LensVertexCount - 2), Vertex(in, in.LensVertexCount - 1));
    // The arrays are full, so the close is forced from the last vertex.
    if (in.LensVertexCount >= kLensVertexSlots) {
        in.LensClosePending = true;
        Close(in, p, true, canvas);
    }
}

void LensDoubleClick(LensPolygonInput& in)
{
    // A double click with the mode off or fewer than 3 vertices has no effect.
    if (in.LensPolygonMode && in.LensVertexCount >= 3)
        in.LensClosePending = true;
}

void LensAbort(LensPolygonInput& in, LensCanvas& canvas)
{
    if (in.LensVertexCount > 1)
        EraseEdges(in, canvas);
    LensAbandon(in);
    canvas.Ended();
}

void LensAbandon(LensPolygonInput& in)
{
    // Resets the input without drawing anything, unlike LensAbort.
    in.LensVertexCount = 0;
    in.LensClosePending = false;
    in.LensPolygonMode = false;
}

} // namespace zx
