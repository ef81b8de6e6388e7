#include "core/conversion_seams.h"

namespace zx {

ConversionSeams conversionSeams;

} // namespace zx
