#pragma once

// A shapefile in S-JTSK (both signs inverted) into the basic layer: every
// point, or every vertex of a line or polygon, becomes a registered point,
// the vertices of one part joined by the links of the store so that the map
// draws the lines.  Names, descriptions and heights may come from the
// columns of the dBase table chosen by the user.

#include "batch/dbf_table.h"
#include "batch/shp_file.h"
#include "batch/shp_reader.h"
#include "mapdata/user_points.h"

namespace zx {

// Vertices outside 400,000..950,000 m in Y and 900,000..1,300,000 m in X
// (bounds included) are not taken.
bool UsableShpVertex(const ShpVertex& v);

// Replaces the store by the usable points of the file; table is the open
// attribute table when choice.wanted, else null.  recordsRead counts the
// usable points.  A line or polygon shape that no longer fits whole is left
// out; single points are taken up to the store's capacity.
void ImportShpPoints(UserPointStore& store, const ShpFile& file, const ShpAttributeChoice& choice,
                     const DbfTable* table, int& recordsRead);

} // namespace zx
