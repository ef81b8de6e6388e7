#include "terrain/ui/dialog_seams.h"

namespace zx {

TerrainDialogs terrainDialogs;

} // namespace zx
