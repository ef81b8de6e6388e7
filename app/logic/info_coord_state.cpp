#include "app/logic/info_coord_state.h"

namespace zx {

InfoCoordState infoCoords;

} // namespace zx
