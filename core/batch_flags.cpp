#include "core/batch_flags.h"

namespace zx {

BatchFlags batchFlags;

} // namespace zx
