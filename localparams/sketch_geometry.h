#pragma once

// The sketch of the local-parameter window: the selection centre at pixel
// (275, 295), the search radius drawn as 250 pixels, S-JTSK Y growing to the
// left and X downwards as on a map of the republic.

#include <cmath>
#include <vector>

namespace zx {

inline constexpr int kSketchCentreColumn = 275;
inline constexpr int kSketchCentreRow = 295;
inline constexpr int kSketchRadiusPixels = 250;
inline constexpr int kSketchPickTolerance = 3;

struct SketchPixel {
    int column = 0, row = 0;
    bool operator==(const SketchPixel&) const = default;
};

// Metres per pixel for a radius in km (its absolute value; 0 has no scale).
inline long double SketchScale(long double radiusKm) { return std::fabs(radiusKm) * 0.004L * 1000.0L; }

SketchPixel SketchPixelOf(long double x, long double y, long double centreX, long double centreY, long double scale);

// The S-JTSK point under a pixel, rounded to whole metres.
void SketchPointAt(const SketchPixel& pixel, long double centreX, long double centreY, long double scale,
                   long double& x, long double& y);

// Index (from 0) of the point under the cursor: of the first ten within the
// pick tolerance in both directions the nearest, the first of equally near
// ones; −1 for none.
int FindIdentPointAtCursor(const std::vector<SketchPixel>& pixels, int column, int row);

} // namespace zx
