#pragma once

// The wire model of the 3D view, a mesh of quadrilaterals between every n-th
// grid point drawn with hidden lines removed by a painter's algorithm on an
// off-screen mask (or with every edge, or filled), and the section faces:
// the cut faces of the terrain block along its two front edges.

#include "core/line_geometry.h"

#include <array>
#include <vector>

namespace zx {

struct RasterImage;
struct View3DView;

struct WireNode {
    int ScreenX = -99'999, ScreenY = -99'999;
    double Depth = 0.0;
    int GridX = 0, GridY = 0;

    bool operator==(const WireNode&) const = default;
};

struct WireQuad {
    double MeanDepth = 0.0;  // the sort key
    int Number = 0;          // 1-based, in the order of building
    std::array<ScreenPoint, 4> Corners{};
    double MeanX = 0.0, MeanY = 0.0;
    std::array<ScreenPoint, 4> GridCorners{};

    bool operator==(const WireQuad&) const = default;
};

// The nodes of the last projection and the quad store, preallocated for
// the smallest grid size offered (5: 160 × 120 quads).
struct WireModel3D {
    std::vector<int> NodeColumns, NodeRows;  // grid column and row of each node
    std::vector<WireNode> Nodes;             // column by column
    std::vector<WireQuad> Quads;
    WireModel3D();
    const WireNode& Node(int c, int r) const { return Nodes[static_cast<std::size_t>(c) * NodeRows.size() + static_cast<std::size_t>(r)]; }

    bool operator==(const WireModel3D&) const = default;
};

extern WireModel3D wireModel3D;

// Grid columns (or rows) 0, n, 2n, … and the last one.
std::vector<int> WireNodeLines(int gridSize, int count);

// Takes the nodes and the bounding box from the projection that the relief
// has just made (ProjectedGrid3D).
void ProjectWireModelNodes(const View3DView& view);

// The mesh, then in the "Drátový model" style the outline of the section.
void DrawWireModel(RasterImage& picture, RasterImage& mask, const RasterImage& pattern, const View3DView& view);
// The mesh alone.
void PaintWireModelQuads(RasterImage& picture, RasterImage& mask, const View3DView& view);
// The section faces (and the clearing below the front edges).
void DrawSectionSides(RasterImage& picture, RasterImage& mask, const RasterImage& pattern, const View3DView& view);

// The fill marker colour of the mask: red 254, green 255, blue 255.
inline constexpr unsigned kWireFillMarker = 254u | (255u << 8) | (255u << 16);

} // namespace zx
