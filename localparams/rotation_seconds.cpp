#include "localparams/rotation_seconds.h"

#include <numbers>

namespace zx {

void SetRotationSeconds(LocalParamSet& set)
{
    constexpr long double kArcSecondsPerRadian = 648000.0L / std::numbers::pi_v<long double>;
    set.rxSeconds = set.rx * kArcSecondsPerRadian;
    set.rySeconds = set.ry * kArcSecondsPerRadian;
    set.rzSeconds = set.rz * kArcSecondsPerRadian;
}

} // namespace zx
