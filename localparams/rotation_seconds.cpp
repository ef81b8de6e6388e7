/*
 * Converts a set's three rotations from radians to arc seconds, multiplying each by 3600 times the
 * degrees per radian.
 */
#include "localparams/rotation_seconds.h"

#include "core/ellipsoid.h"

namespace zx {

void SetRotationSeconds(LocalParamSet& set)
{
    constexpr long double kArcSecondsPerRadian = 3600.0L * kRadToDeg;
    set.rxSeconds = set.rx * kArcSecondsPerRadian;
    set.rySeconds = set.ry * kArcSecondsPerRadian;
    set.rzSeconds = set.rz * kArcSecondsPerRadian;
}

} // namespace zx
