#include "localparams/sketch_geometry.h"

#include "core/rounding.h"

namespace zx {

SketchPixel SketchPixelOf(long double x, long double y, long double centreX, long double centreY, long double scale)
{
    return {static_cast<int>(RoundToInt(kSketchCentreColumn - (y - centreY) / scale)),
            static_cast<int>(RoundToInt((x - centreX) / scale + kSketchCentreRow))};
}

void SketchPointAt(const SketchPixel& pixel, long double centreX, long double centreY, long double scale,
                   long double& x, long double& y)
{
    x = RoundHalfEven((pixel.row - kSketchCentreRow) * scale + centreX);
    y = RoundHalfEven((kSketchCentreColumn - pixel.column) * scale + centreY);
}

} // namespace zx
