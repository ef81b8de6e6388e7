#include "maps/map_tools_state.h"

namespace zx {

MapTools mapTools;

} // namespace zx
