#include "core/computed_points.h"

namespace zx {

ComputedPoints computedPoints;

} // namespace zx
