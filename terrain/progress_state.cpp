#include "terrain/progress_state.h"

namespace zx {

ProgressState progress;

} // namespace zx
