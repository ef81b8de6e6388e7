#include "app/logic/main_state.h"

namespace zx {

MainState mainState;

} // namespace zx
