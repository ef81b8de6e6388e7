#pragma once

// The picture-space model of the terrain: every grid point projected onto
// the 800 × 600 picture of the 3D view, and per picture pixel the nearest
// terrain point that covers it (the relief buffer) with its distance from
// the eye, its grid point, its height and the map colour there.  Also the
// fit pass, which chooses the eye distance and the offsets that centre the
// drawing in the picture.

#include "terrain/graphics_math.h"

#include <cstddef>
#include <vector>

namespace zx {

struct RasterImage;
class TPantoGraph;
struct View3DView;
struct View3DGridState;

inline constexpr int kPicture3DWidth = 800;
inline constexpr int kPicture3DHeight = 600;
inline constexpr double kEmptyDepth = 999'999'999.0;

struct ProjectedPoint3D {
    int ScreenX = 0;  // may lie outside the picture
    int ScreenY = 0;
    double Depth = 0.0;  // distance from the eye after the viewing transform

    bool operator==(const ProjectedPoint3D&) const = default;
};

struct ReliefPixel {
    bool HasData = false;
    int GridX = 0, GridY = 0;
    double Depth = kEmptyDepth;
    double Height = 0.0;  // metres; 0 when empty
    int Colour = 0;       // the map picture's colour at (GridX, GridY)

    bool operator==(const ReliefPixel&) const = default;
};

// Both fixed buffers of the program's lifetime, column-major.
struct Relief3D {
    std::vector<ProjectedPoint3D> ProjectedGrid3D = std::vector<ProjectedPoint3D>(kPicture3DWidth * kPicture3DHeight);
    std::vector<ReliefPixel> ReliefBuffer = std::vector<ReliefPixel>(kPicture3DWidth * kPicture3DHeight);
    // Bounding box of the projected grid points.
    int MinX = 999'999, MaxX = -999'999, MinY = 999'999, MaxY = -999'999;

    ProjectedPoint3D& Projected(int x, int y) { return ProjectedGrid3D[Index(x, y)]; }
    ReliefPixel& Pixel(int x, int y) { return ReliefBuffer[Index(x, y)]; }
    const ReliefPixel& Pixel(int x, int y) const { return ReliefBuffer[Index(x, y)]; }
    static std::size_t Index(int x, int y)
    {
        return static_cast<std::size_t>(x) * kPicture3DHeight + static_cast<std::size_t>(y);
    }

    bool operator==(const Relief3D&) const = default;
};

extern Relief3D relief3D;

// The 3-D vertex of grid point (x, y): (x − 400, 299 − y, scaled height).
THomogeneousVector GridVertex3D(int x, int y, double height, const View3DGridState& grid, const View3DView& view);

// The viewing transform of the view at the eye distance of its fit factor.
THomogeneousMatrix ViewTransform3D(const View3DView& view);

// The mean of the heights at the corners of the box, widened ring by ring
// until one of them holds a height; 0 when the whole picture holds none.
double AverageNeighbourHeights(const Relief3D& relief, int minX, int maxX, int minY, int maxY);

// Fills ProjectedGrid3D and the relief buffer through the pantograph, which
// carries the view's transform; the fit pass runs first when a refit is
// asked for or the view rotates.  mapPicture: the calling map window's
// 800 × 600 picture, or null where there is none.
void RasterizeRelief(TPantoGraph& pantograph, View3DView& view, const View3DGridState& grid,
                     const RasterImage* mapPicture);

// The fit pass: from the plain eye distance, the factor that brings the
// drawing (with room for the section faces) within 779 × 579 pixels and the
// offsets that centre it; leaves the fitted transform in the pantograph.
void ProjectElevationGrid(TPantoGraph& pantograph, View3DView& view, const View3DGridState& grid);

// Fills the pixels between the projected corners of the grid cell whose
// south-east corner is (x, y), from ProjectedGrid3D.
void FillReliefCell(Relief3D& relief, const RasterImage* mapPicture, int x, int y);

// The clean-up passes over the relief buffer: A drops pixels whose depth
// strays from their neighbours and refills gaps, B flattens height spikes.
void ReliefPassA(Relief3D& relief);
void ReliefPassB(Relief3D& relief);

} // namespace zx
