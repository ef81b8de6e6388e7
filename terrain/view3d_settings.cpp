/*
 * Holds the single view3D instance and the view geometry helpers.
 */
#include "terrain/view3d_settings.h"

#include "core/rounding.h"

namespace zx {

View3DView view3D;

bool TwoFacesShow(int rotation, int tilt, int maxTilt)
{
    const int offAxis = rotation % 90;
    return offAxis != 0 && offAxis >= 15 && offAxis <= 75 && tilt <= maxTilt;
}

int EyeDistance3D(int size, long double fitFactor)
{
    const long double phi = fitFactor == 0.0L ? 1.0L : fitFactor;
    // For example, size 100 with fit 0 gives (5040 − 1800) · 1 = 3240.
    return static_cast<int>(RoundToInt((5040.0L - 18.0L * size) * phi));
}

} // namespace zx
