#pragma once

// The pantograph that carries world points onto a picture: relative mode,
// polar input, a stored 2-D or 3-D transform, the projection of 3-D points
// and the mapping of the world window onto a viewport of the picture.  The
// screen position of the last recorded point is left in the program-wide
// plot state, which outlives every pantograph.

#include "terrain/graphics_math.h"

#include <stdexcept>
#include <string>

namespace zx {

struct RasterImage;

class EGraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Screen position (y downward) of the last recorded point; the user's shift
// (added to x, subtracted from y) and the fit offsets (added to both).
struct PlotState {
    int PlotScreenX = 0;
    int PlotScreenY = 0;
    int PlotShiftX = 0;
    int PlotShiftY = 0;
    int PlotOffsetX = 0;
    int PlotOffsetY = 0;
    bool PlotPixels = false;  // each recorded point also set as a pixel
    bool operator==(const PlotState&) const = default;
};

extern PlotState plotState;

enum TProjectionKind { projXY = 0, projXZ = 1, projYZ = 2, projPerspective = 3 };

// Shows the window or viewport error with the four values, then throws
// EGraphicsError "Window/Viewport Error".
[[noreturn]] void ReportWindowError(const std::string& message, double xMin, double xMax, double yMin, double yMax);

class TPantoGraph {
public:
    // The canvas is drawn on only with PlotPixels; it is not owned.
    explicit TPantoGraph(RasterImage& canvas);

    void SetWorldWindow(double xMin, double xMax, double yMin, double yMax);
    // Fractions of the canvas, 0 ≤ min < max ≤ 1.
    void SetViewport(double xMin, double xMax, double yMin, double yMax);
    void SetTransform(const THomogeneousMatrix& m);
    void ResetTransform(TDimension dimension);
    void SetProjection(TProjectionKind kind) { projection_ = kind; }
    void SetClipping(bool on) { clipping_ = on; }
    void SetRelative(bool on) { relative_ = on; }
    void SetPenPosition(int x, int y);
    void SetPenColour(int colour) { penColour_ = colour; }

    THomogeneousVector ApplyTransform(const THomogeneousVector& p) const;
    THomogeneousVector ProjectPoint(const THomogeneousVector& p) const;
    // Viewport pixel, y counted upward from the canvas bottom.
    void WorldToViewport(const THomogeneousVector& p, int& x, int& y) const;
    // The transformed, unprojected point; nothing recorded.
    THomogeneousVector TransformPoint(const THomogeneousVector& p) const;
    void PlotPoint(const THomogeneousVector& p);
    // PlotPoint of a point that TransformPoint has already carried (relative
    // mode off), so that a caller needing both pays for one transform.
    void PlotTransformedPoint(const THomogeneousVector& transformed);
    void PlotScreenPoint(int x, int y);

    int CanvasMaxX() const { return canvasMaxX_; }
    int CanvasMaxY() const { return canvasMaxY_; }
    int ViewportXMin() const { return viewportXMin_; }
    int ViewportXMax() const { return viewportXMax_; }
    int ViewportYMin() const { return viewportYMin_; }
    int ViewportYMax() const { return viewportYMax_; }
    const THomogeneousVector& CurrentPoint() const { return currentPoint_; }
    int PenX() const { return penX_; }
    int PenY() const { return penY_; }

private:
    void UpdateFactors();

    RasterImage& canvas_;
    int penX_ = 0, penY_ = 0;
    int penColour_ = 0;
    double windowCentreX_ = 0.5, windowCentreY_ = 0.5;
    double windowHalfWidth_ = 0.5, windowHalfHeight_ = 0.5;
    THomogeneousMatrix transform2D_{}, transform3D_{};
    THomogeneousVector relativeOffset_{}, currentPoint_{};
    TProjectionKind projection_ = projPerspective;
    bool clipping_ = true;
    bool relative_ = false;
    TCoordinateKind coordinateKind_ = ckCartesian;
    int canvasMaxX_ = 0, canvasMaxY_ = 0;
    int viewportXMax_ = 0, viewportXMin_ = 0, viewportYMin_ = 0, viewportYMax_ = 0;
    double windowXMax_ = 1.0, windowXMin_ = 0.0, windowYMax_ = 1.0, windowYMin_ = 0.0;
    double factorX_ = 0.0, factorY_ = 0.0;
};

} // namespace zx
