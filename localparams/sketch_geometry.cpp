/*
 * Maps S-JTSK points to pixels of the local-parameter sketch and back, and picks the sketch point
 * nearest the cursor.
 */
#include "localparams/sketch_geometry.h"

#include "core/rounding.h"

#include <cmath>
#include <cstdlib>

namespace zx {

SketchPixel SketchPixelOf(long double x, long double y, long double centreX, long double centreY, long double scale)
{
    // The column falls as Y grows and the row rises with X, both measured from the sketch centre.
    // Example: a point 500 m further in Y at 20 m per pixel (a 5 km radius) lands 25 columns left
    // of 275.
    return {static_cast<int>(RoundToInt(kSketchCentreColumn - (y - centreY) / scale)),
            static_cast<int>(RoundToInt((x - centreX) / scale + kSketchCentreRow))};
}

void SketchPointAt(const SketchPixel& pixel, long double centreX, long double centreY, long double scale,
                   long double& x, long double& y)
{
    // Exact inverse of the mapping above, apart from the rounding to whole metres.
    x = RoundHalfEven((pixel.row - kSketchCentreRow) * scale + centreX);
    y = RoundHalfEven((kSketchCentreColumn - pixel.column) * scale + centreY);
}

int FindIdentPointAtCursor(const std::vector<SketchPixel>& pixels, int column, int row)
{
    int best = -1, found = 0;
    long double bestDistance = 0;
    // Scanning stops after ten candidates inside the tolerance square, so a nearer point later in
    // the list is then never considered.
    for (std::size_t k = 0; k < pixels.size() && found < 10; ++k) {
        const int dx = pixels[k].column - column, dy = pixels[k].row - row;
        if (std::abs(dx) > kSketchPickTolerance || std::abs(dy) > kSketchPickTolerance)
            continue;
        ++found;
        const long double d = std::hypot(static_cast<long double>(dx), static_cast<long double>(dy));
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(k);
            bestDistance = d;
        }
    }
    return best;
}

} // namespace zx
