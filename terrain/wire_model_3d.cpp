/*
 * Builds and paints the wire mesh of the 3D view from the relief's projected grid.
 * ProjectWireModelNodes must follow the relief's projection: it records the screen bounding box
 * and copies the chosen grid nodes, column by column, into the shared wireModel3D.
 * PaintWireModelQuads rebuilds one quad per cell of neighbouring nodes. It either outlines each
 * quad, or paints them in descending mean depth onto a mask whose black and marker pixels are then
 * copied into the picture. DrawSectionSides reads the same projection to outline the two front
 * edges of the block and fill the visible cut faces below them with a pattern.
 */
#include "terrain/wire_model_3d.h"

#include "core/rounding.h"
#include "terrain/raster_canvas.h"
#include "terrain/relief_3d.h"
#include "terrain/terrain_grid_3d.h"
#include "terrain/view3d_settings.h"

#include <algorithm>
#include <cmath>

namespace zx {

// Shared by projection and painting; Node(c, r) relies on Nodes being stored in the
// column-by-column order that ProjectWireModelNodes pushes them in.
WireModel3D wireModel3D;

namespace {

constexpr int kW = kPicture3DWidth, kH = kPicture3DHeight;

// The screen position of a grid point where the relief's last projection placed it.
ScreenPoint ScreenOf(int gridX, int gridY)
{
    const ProjectedPoint3D& p = relief3D.Projected(gridX, gridY);
    return {p.ScreenX, p.ScreenY};
}

// One quad per pair of neighbouring node columns and rows, its corners going round the cell as (c,
// r), (c+1, r), (c+1, r+1), (c, r+1). Three node columns and three rows give 2 × 2 = 4 quads,
// numbered 1 to 4 column by column; fewer than two node columns or rows give none.
void BuildQuads()
{
    WireModel3D& w = wireModel3D;
    w.Quads.clear();
    const int nc = static_cast<int>(w.NodeColumns.size()), nr = static_cast<int>(w.NodeRows.size());
    int number = 0;
    for (int c = 0; c + 1 < nc; ++c)
        for (int r = 0; r + 1 < nr; ++r) {
            const WireNode* n[4] = {&w.Node(c, r), &w.Node(c + 1, r), &w.Node(c + 1, r + 1), &w.Node(c, r + 1)};
            WireQuad q;
            q.Number = ++number;
            for (int j = 0; j < 4; ++j) {
                q.Corners[static_cast<std::size_t>(j)] = {n[j]->ScreenX, n[j]->ScreenY};
                q.GridCorners[static_cast<std::size_t>(j)] = {n[j]->GridX, n[j]->GridY};
                // Each mean adds a quarter of every corner, starting from the zero of a fresh
                // quad.
                q.MeanDepth += n[j]->Depth / 4;
                q.MeanX += n[j]->ScreenX / 4.0;
                q.MeanY += n[j]->ScreenY / 4.0;
            }
            w.Quads.push_back(q);
        }
}

// The line through a chord as K·x + M·y + N = 0.
struct Chord {
    long double K = 0, M = 0, N = 0;
    Chord(ScreenPoint a, ScreenPoint b) { LineSlopeIntercept(K, M, N, a.x, a.y, b.x, b.y); }
    long double Norm() const { return std::sqrt(K * K + M * M); }
    // The largest distance of the points below the chord on the screen; 0 when none lies below.
    long double Dip(const std::vector<ScreenPoint>& points) const
    {
        long double dip = 0;
        for (const ScreenPoint& p : points) {
            // Dividing by Norm turns the value into a distance in pixels; its sign tells which
            // side of the line the point is on.
            const long double signedDistance = (K * p.x + M * p.y + N) / Norm();
            if (signedDistance < 0)
                dip = std::max(dip, -signedDistance);
        }
        return dip;
    }
    // Distance between the chord and itself moved s pixels down.
    long double Moved(int s) const { return std::abs(M * s) / Norm(); }
};

// Adding s to y moves the point s pixels down the screen.
ScreenPoint Below(ScreenPoint p, int s) { return {p.x, p.y + s}; }

} // namespace

// 161 × 121 nodes is what WireNodeLines gives for grid size 5 over a grid whose last column and
// row are 799 and 599 (0, 5, …, 795, then 799), so the vectors need not grow at that size.
WireModel3D::WireModel3D()
{
    Nodes.reserve(161 * 121);
    Quads.reserve(160 * 120);
}

// Every gridSize-th index plus the last one, each listed once. Grid size 5 with count 12 gives 0,
// 5, 10, 11; count 11 gives 0, 5, 10, because 10 is both. A count of 0 gives nothing.
std::vector<int> WireNodeLines(int gridSize, int count)
{
    std::vector<int> lines;
    for (int i = 0; i < count; ++i)
        if (i % gridSize == 0 || i == count - 1)
            lines.push_back(i);
    return lines;
}

void ProjectWireModelNodes(const View3DView& view)
{
    Relief3D& relief = relief3D;
    // Sentinels that the first projected point replaces; with no projected points they stay,
    // leaving min above max.
    relief.MinX = relief.MinY = 999'999;
    relief.MaxX = relief.MaxY = -999'999;
    for (const ProjectedPoint3D& p : relief.ProjectedGrid3D) {
        relief.MinX = std::min(relief.MinX, p.ScreenX);
        relief.MaxX = std::max(relief.MaxX, p.ScreenX);
        relief.MinY = std::min(relief.MinY, p.ScreenY);
        relief.MaxY = std::max(relief.MaxY, p.ScreenY);
    }
    WireModel3D& w = wireModel3D;
    w.NodeColumns = WireNodeLines(view.WireGridSize, kGrid3DColumns);
    w.NodeRows = WireNodeLines(view.WireGridSize, kGrid3DRows);
    w.Nodes.clear();
    // Columns are outer and rows inner, the layout that Node(c, r) indexes as c × NodeRows.size()
    // + r.
    for (const int x : w.NodeColumns)
        for (const int y : w.NodeRows) {
            const ProjectedPoint3D& p = relief.Projected(x, y);
            w.Nodes.push_back({p.ScreenX, p.ScreenY, p.Depth, x, y});
        }
}

void PaintWireModelQuads(RasterImage& picture, RasterImage& mask, const View3DView& view)
{
    // Quads are rebuilt from the current nodes on every call, so the sort below disturbs nothing
    // that is kept.
    BuildQuads();
    std::vector<WireQuad>& quads = wireModel3D.Quads;
    // With hidden edges shown, each quad's closed ring goes straight onto the picture without the
    // mask; an edge shared by two quads is drawn twice.
    if (view.ShowHiddenEdges) {
        for (const WireQuad& q : quads) {
            const ScreenPoint ring[5] = {q.Corners[0], q.Corners[1], q.Corners[2], q.Corners[3], q.Corners[0]};
            DrawPolyline(picture, ring, view.WireGridColour);
        }
        return;
    }
    // Sorted ascending by mean depth and then filled from the back of the list, so the quad with
    // the smallest mean depth is painted last and covers the others on the mask.
    std::sort(quads.begin(), quads.end(), [](const WireQuad& a, const WireQuad& b) { return a.MeanDepth < b.MeanDepth; });
    FillRaster(mask, clWhite);
    // Quad interiors are white, which hides the edges behind them, or the marker colour when
    // filling is on in wire-only style. The marker differs from white in red alone, so it stays
    // apart from both white and the black edges.
    const TColor brush = view.WireFillOn && view.WireOnly ? kWireFillMarker : clWhite;
    for (auto q = quads.rbegin(); q != quads.rend(); ++q)
        FillPolygon(mask, q->Corners, brush, clBlack);
    // Only black edge pixels and marker pixels reach the picture; white mask pixels leave the
    // picture unchanged. The loop stops at the smaller of the two sizes.
    for (int y = 0; y < mask.height && y < picture.height; ++y)
        for (int x = 0; x < mask.width && x < picture.width; ++x) {
            const TColor m = PixelColour(mask, x, y);
            if (m == clBlack)
                SetPixelColour(picture, x, y, view.WireGridColour);
            else if (m == kWireFillMarker)
                SetPixelColour(picture, x, y, view.WireFillColour);
        }
}

void DrawWireModel(RasterImage& picture, RasterImage& mask, const RasterImage& pattern, const View3DView& view)
{
    PaintWireModelQuads(picture, mask, view);
    // The section outline follows only in wire-only style, and only when the wire is not laid on
    // the section.
    if (!view.WireOnSection && view.WireOnly)
        DrawSectionSides(picture, mask, pattern, view);
}

void DrawSectionSides(RasterImage& picture, RasterImage& mask, const RasterImage& pattern, const View3DView& view)
{
    // The rotation decides, in 90-degree steps, which grid corner is nearest the viewer; r is
    // adjusted again further down.
    int r = View3DRotation(view);
    // The grid corner nearest to the viewer, B, and the front edges A → B and B → C.
    std::vector<ScreenPoint> edge1, edge2;
    ScreenPoint A, B, C;
    if (r < 90) {
        // For r below 90, A is (0, 599), B is (799, 599) and C is (799, 0). Edge 1 runs along row
        // 599 and ends at B; edge 2 starts one step past B so that B is listed once. The other
        // quadrants follow the same pattern.
        A = ScreenOf(0, 599), B = ScreenOf(799, 599), C = ScreenOf(799, 0);
        for (int x = 0; x <= 799; ++x) edge1.push_back(ScreenOf(x, 599));
        for (int y = 598; y >= 0; --y) edge2.push_back(ScreenOf(799, y));
    } else if (r < 180) {
        A = ScreenOf(799, 599), B = ScreenOf(799, 0), C = ScreenOf(0, 0);
        for (int y = 599; y >= 0; --y) edge1.push_back(ScreenOf(799, y));
        for (int x = 798; x >= 0; --x) edge2.push_back(ScreenOf(x, 0));
    } else if (r < 270) {
        A = ScreenOf(799, 0), B = ScreenOf(0, 0), C = ScreenOf(0, 599);
        for (int x = 799; x >= 0; --x) edge1.push_back(ScreenOf(x, 0));
        for (int y = 1; y <= 599; ++y) edge2.push_back(ScreenOf(0, y));
    } else {
        A = ScreenOf(0, 0), B = ScreenOf(0, 599), C = ScreenOf(799, 599);
        for (int y = 0; y <= 599; ++y) edge1.push_back(ScreenOf(0, y));
        for (int x = 1; x <= 799; ++x) edge2.push_back(ScreenOf(x, 599));
    }
    // The outline: edge 1 one pixel lower, edge 2 one pixel to the right, repeats left out.
    std::vector<ScreenPoint> outline, outline1, outline2, unmoved;
    // A moved point equal to the previous outline point is skipped, so projected points that land
    // on the same pixel appear once. unmoved stays in step with outline and keeps the points
    // before the shift.
    const auto add = [&](ScreenPoint moved, ScreenPoint original, std::vector<ScreenPoint>& part) {
        if (!outline.empty() && outline.back() == moved)
            return;
        outline.push_back(moved);
        part.push_back(moved);
        unmoved.push_back(original);
    };
    for (const ScreenPoint& p : edge1) add({p.x, p.y + 1}, p, outline1);
    for (const ScreenPoint& p : edge2) add({p.x + 1, p.y}, p, outline2);

    const Chord chord1(A, B), chord2(B, C);
    const long double dip1 = chord1.Dip(edge1), dip2 = chord2.Dip(edge2);
    // The face depth s starts at 35 and grows by 5 until both chords, moved down by s, lie more
    // than 5 pixels past the deepest dip of their edge. A vertical chord (M = 0) does not move
    // when shifted down, so it ends the loop, and s > 100'000 caps it. A horizontal chord has
    // Moved(s) = s: with a dip of 40, the loop stops at s = 50.
    int s = 30;
    for (;;) {
        s += 5;
        const long double d1 = chord1.Moved(s), d2 = chord2.Moved(s);
        if (d1 == 0 || d2 == 0 || (d1 > dip1 + 5 && d2 > dip2 + 5) || s > 100'000)
            break;
    }
    // The lowest outline point on the screen, taken as the largest y.
    int maxY = outline.front().y;
    for (const ScreenPoint& p : outline) maxY = std::max(maxY, p.y);

    // The mesh is painted again when a map or relief wire is shown and either both faces are drawn
    // with the section or the wire is not on the section.
    if ((view.MapWire || view.ReliefWire) && ((view.DrawSection && view.TwoFacesVisible) || !view.WireOnSection))
        PaintWireModelQuads(picture, mask, view);

    // Clear below the front edges.
    std::vector<ScreenPoint> clear = outline;
    // The outline continues through (799, 0), (799, 599), (0, 599) and (0, 0), then back to x = 1
    // at the height of its first point, so the polygon covers what lies beyond the front edges.
    clear.insert(clear.end(), {{799, 0}, {799, 599}, {0, 599}, {0, 0}, {1, outline.front().y}});
    FillPolygon(picture, clear, view.View3DBackgroundColour, view.View3DBackgroundColour);

    if (view.WireOnly) {
        // Wire-only style draws the front edges, without the shift, as a line and draws no face.
        DrawPolyline(picture, unmoved, view.WireGridColour);
        return;
    }
    if (!view.DrawSection)
        return;
    if (view.TwoFacesVisible) {
        std::vector<ScreenPoint> face = outline;
        // Both faces form one polygon: the outline, then C, B and A each moved s down. The line
        // drawn down from B separates the two faces.
        face.insert(face.end(), {Below(C, s), Below(B, s), Below(A, s)});
        FillPolygonPattern(picture, face, pattern, clBlack);
        DrawLine(picture, B, Below(B, s), clBlack);
        return;
    }
    // Beyond SectionMaxTilt, no single face is drawn.
    if (view.Tilt > view.SectionMaxTilt)
        return;
    // q is r rounded to the nearest multiple of 90, with 360 taken as 0; near a full turn r
    // becomes negative so that it compares with 0. r = 350 gives q = 0 and r = -10, which selects
    // the edge-2 face. r = 100 gives q = 90 and the edge-1 face, while r = 80 gives q = 90 and the
    // edge-2 face.
    int q = static_cast<int>(RoundToInt(r / 90.0L)) * 90;
    if (q == 360)
        q = 0;
    if (q == 0 && r > 300)
        r -= 360;
    std::vector<ScreenPoint> face;
    if (r >= q) {
        face = outline1;
        face.insert(face.end(), {Below(B, s), Below(A, s)});
    } else if (!outline2.empty()) {
        const ScreenPoint f = outline2.front(), l = outline2.back();
        // The edge-2 face reaches 30 pixels below the lowest outline point, measured from the
        // higher of its two ends. With maxY 400 and ends at y 300 and 250, s2 = 180 and the bottom
        // corners are (l.x, 430) and (B.x, 480).
        const int s2 = maxY - std::min(f.y, l.y) + 30;
        face = outline2;
        face.insert(face.end(), {{l.x, l.y + s2}, {B.x, f.y + s2}});
    }
    FillPolygonPattern(picture, face, pattern, clBlack);
}

} // namespace zx
