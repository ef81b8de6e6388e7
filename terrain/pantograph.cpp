/*
 * Maps world points onto a raster canvas. A point passes through the optional relative offset,
 * conversion to cartesian, the 2-D or 3-D transform, projection to 2-D and window-to-viewport
 * scaling before its pixel is written. Window and viewport bounds must increase; either setter
 * recomputes the scale factors and moves the pen to the viewport's lower-left corner. The
 * program-wide plotState receives pen and plot positions; screen rows count from the top, while
 * viewport rows count from the bottom.
 */
#include "terrain/pantograph.h"

#include "core/c_format.h"
#include "core/raster_image.h"
#include "core/rounding.h"
#include "platform/message_box.h"

namespace zx {

// Pen moves and plotted points write their screen positions here for the rest of the program.
PlotState plotState;

namespace {

std::string TwoDecimals(double value)
{
    return FixedInC(value, 0, 2);
}

int RoundInt(double value) { return static_cast<int>(RoundToInt(value)); }

} // namespace

void ReportWindowError(const std::string& message, double xMin, double xMax, double yMin, double yMax)
{
    // \r separates the lines of the message text, and each bound is shown with two decimals.
    const std::string text = message + "\r" + "xMin =" + TwoDecimals(xMin) + "  " + "xMax =" + TwoDecimals(xMax) +
                             "  " + "\r" + "yMin =" + TwoDecimals(yMin) + "  " + "yMax =" + TwoDecimals(yMax);
    platform::ShowErrorMessage(text);
    // Throwing before any assignment leaves the previous window or viewport in place.
    throw EGraphicsError("Window/Viewport Error");
}

TPantoGraph::TPantoGraph(RasterImage& canvas) : canvas_(canvas)
{
    // These are the last pixel indices, which viewport fractions from 0 to 1 are scaled to.
    canvasMaxX_ = canvas.width - 1;
    canvasMaxY_ = canvas.height - 1;
    // Both transforms start at size 1, meaning none, and the default viewport is the whole canvas.
    ResetTransform(dim2D);
    ResetTransform(dim3D);
    SetViewport(0, 1, 0, 1);
    relativeOffset_ = MakeVector3D(0, 0, 0);
}

void TPantoGraph::UpdateFactors()
{
    // This is pixels per world unit; for example, a world width of 100 on viewport columns 0 to
    // 799 gives 7.99.
    factorX_ = (viewportXMax_ - viewportXMin_) / (windowXMax_ - windowXMin_);
    factorY_ = (viewportYMax_ - viewportYMin_) / (windowYMax_ - windowYMin_);
    currentPoint_ = MakeVector2D(windowXMin_, windowYMin_);
    SetPenPosition(viewportXMin_, viewportYMin_);
}

void TPantoGraph::SetWorldWindow(double xMin, double xMax, double yMin, double yMax)
{
    if (!(xMax > xMin && yMax > yMin))
        ReportWindowError("Window parameter error(s):", xMin, xMax, yMin, yMax);
    windowXMin_ = xMin;
    windowXMax_ = xMax;
    windowYMin_ = yMin;
    windowYMax_ = yMax;
    windowCentreX_ = (xMax + xMin) * 0.5;
    windowCentreY_ = (yMax + yMin) * 0.5;
    windowHalfWidth_ = (xMax - xMin) * 0.5;
    windowHalfHeight_ = (yMax - yMin) * 0.5;
    UpdateFactors();
}

void TPantoGraph::SetViewport(double xMin, double xMax, double yMin, double yMax)
{
    if (!(xMin >= 0 && xMax <= 1 && yMin >= 0 && yMax <= 1 && xMax > xMin && yMax > yMin))
        ReportWindowError("View parameter error(s):", xMin, xMax, yMin, yMax);
    // For example, a canvas 800 wide and a fraction of 0.25 give column round(799 · 0.25) = 200.
    viewportXMin_ = RoundInt(canvasMaxX_ * xMin);
    viewportXMax_ = RoundInt(canvasMaxX_ * xMax);
    viewportYMin_ = RoundInt(canvasMaxY_ * yMin);
    viewportYMax_ = RoundInt(canvasMaxY_ * yMax);
    UpdateFactors();
}

void TPantoGraph::SetTransform(const THomogeneousMatrix& m)
{
    // A matrix of any other size is ignored, and the current transforms stay.
    if (m.size == 3)
        transform2D_ = m;
    else if (m.size == 4)
        transform3D_ = m;
}

void TPantoGraph::ResetTransform(TDimension dimension)
{
    (dimension == dim2D ? transform2D_ : transform3D_).size = 1;
}

void TPantoGraph::SetPenPosition(int x, int y)
{
    penX_ = x;
    penY_ = y;
    plotState.PlotScreenX = x;
    // plotState counts rows from the canvas top, so y is flipped against the last row.
    plotState.PlotScreenY = canvasMaxY_ - y;
}

THomogeneousVector TPantoGraph::ApplyTransform(const THomogeneousVector& p) const
{
    // A point whose size does not match a set transform passes through unchanged; a reset
    // transform has size 1 and never matches.
    if (p.size == 3 && transform2D_.size == 3)
        return TransformVector(p, transform2D_);
    if (p.size == 4 && transform3D_.size == 4)
        return TransformVector(p, transform3D_);
    return p;
}

THomogeneousVector TPantoGraph::ProjectPoint(const THomogeneousVector& p) const
{
    THomogeneousVector q;
    if (p.size != 4)
        return q;
    switch (projection_) {
    case projXY: return MakeVector2D(p[1], p[2]);
    case projXZ: return MakeVector2D(p[1], p[3]);
    case projYZ: return MakeVector2D(p[2], p[3]);
    case projPerspective: {
        const double z = ZeroIfTiny(p[3]);
        // A depth within the zero tolerance of 0 would divide by zero, so such points go to the
        // window centre. Otherwise x/z = 1 lands on the window's right edge.
        if (z == 0.0)
            return MakeVector2D(windowCentreX_, windowCentreY_);
        return MakeVector2D(windowHalfWidth_ * p[1] / z + windowCentreX_, windowHalfHeight_ * p[2] / z + windowCentreY_);
    }
    }
    return q;
}

void TPantoGraph::WorldToViewport(const THomogeneousVector& p, int& x, int& y) const
{
    // 3-D points are projected first, and 2-D points are used as they are.
    const THomogeneousVector q = p.size == 4 ? ProjectPoint(p) : p;
    x = RoundInt((q[1] - windowXMin_) * factorX_) + viewportXMin_;
    y = RoundInt((q[2] - windowYMin_) * factorY_) + viewportYMin_;
}

THomogeneousVector TPantoGraph::TransformPoint(const THomogeneousVector& p) const
{
    THomogeneousVector q = p;
    // Unlike PlotPoint, this leaves the relative offset unchanged, so it only computes where a
    // point would go.
    if (relative_)
        q = AddVectors(relativeOffset_, q);
    return ApplyTransform(ToCartesian(coordinateKind_, q));
}

void TPantoGraph::PlotPoint(const THomogeneousVector& p)
{
    THomogeneousVector q = p;
    // In relative mode each plotted point becomes the new offset, so successive points are steps
    // from the previous one.
    if (relative_) {
        q = AddVectors(relativeOffset_, q);
        relativeOffset_ = q;
    }
    PlotTransformedPoint(ApplyTransform(ToCartesian(coordinateKind_, q)));
}

void TPantoGraph::PlotTransformedPoint(const THomogeneousVector& transformed)
{
    currentPoint_ = transformed;
    int x = 0, y = 0;
    WorldToViewport(currentPoint_, x, y);
    // With clipping on, points outside the viewport are not drawn, although currentPoint_ still
    // moves.
    if (!clipping_ || (viewportXMin_ <= x && x <= viewportXMax_ && viewportYMin_ <= y && y <= viewportYMax_))
        PlotScreenPoint(x, y);
}

void TPantoGraph::PlotScreenPoint(int x, int y)
{
    plotState.PlotScreenX = plotState.PlotShiftX + x + plotState.PlotOffsetX;
    plotState.PlotScreenY = canvasMaxY_ - y - plotState.PlotShiftY + plotState.PlotOffsetY;
    if (plotState.PlotPixels) {
        const int px = x, py = canvasMaxY_ - y;
        // Pixels outside the canvas are skipped.
        if (px >= 0 && py >= 0 && px < canvas_.width && py < canvas_.height) {
            std::uint8_t* pixel = canvas_.pixel(px, py);
            // Bits 0 to 7 of the pen colour go to byte 0, bits 8 to 15 to byte 1 and bits 16 to 23
            // to byte 2; any higher bits are ignored.
            pixel[0] = static_cast<std::uint8_t>(penColour_ & 0xFF);
            pixel[1] = static_cast<std::uint8_t>((penColour_ >> 8) & 0xFF);
            pixel[2] = static_cast<std::uint8_t>((penColour_ >> 16) & 0xFF);
        }
        SetPenPosition(px, py);
    }
}

} // namespace zx
