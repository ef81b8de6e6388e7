#include "terrain/terrain_entries.h"

namespace zx {

TerrainEntries terrainEntries;

} // namespace zx
