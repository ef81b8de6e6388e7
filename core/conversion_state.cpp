#include "core/conversion_state.h"

namespace zx {

ConversionState conversion;

} // namespace zx
