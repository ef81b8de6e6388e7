#include "core/local_param_sets.h"

namespace zx {

LocalParamTable localParams;

} // namespace zx
