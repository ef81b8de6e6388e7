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

#include <string>
#include <string_view>

namespace zx {

// Vertices outside 400,000..950,000 m in Y and 900,000..1,300,000 m in X
// (bounds included) are not taken.
bool UsableShpVertex(const ShpVertex& v);

// Why the file holds no usable vertex, naming what its coordinates look like
// (degrees, S-JTSK with positive signs), ending with what became of the
// user's points (outcome); empty when it holds one.
std::string ShpWithoutUsableVertexMessage(const ShpFile& file, std::string_view outcome);

// Replaces the store by the usable points of the file and returns how many
// it holds; table is the open attribute table when choice.wanted, else null.
// recordsRead counts the usable points.  A line or polygon shape that no
// longer fits whole is left out; single points are taken up to the store's
// capacity.  When no point is taken the user's points stay and 0 is returned.
int ImportShpPoints(UserPointStore& store, const ShpFile& file, const ShpAttributeChoice& choice,
                    const DbfTable* table, int& recordsRead);

} // namespace zx
