#pragma once

// The rotations of a set in arc seconds, as the windows and tables show them,
// derived from its rotations in radians.

#include "core/local_param_sets.h"

namespace zx {

void SetRotationSeconds(LocalParamSet& set);

} // namespace zx
