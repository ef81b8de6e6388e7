#pragma once

// The batch reader of ESRI shapefiles in negated S-JTSK: every point, or every
// vertex of a polyline or polygon, is converted and handed to the batch frame;
// names, descriptions and heights may come from the dBase table of the same
// name, in the columns the user chooses.  Line and polygon input also records
// in ShpPointLinks how the vertices are joined.

#include "batch/batch_run.h"

#include <array>
#include <filesystem>
#include <functional>

namespace zx {

// The columns of the table (1-based, 0 = none) for name, description and
// height; wanted when the user confirmed a choice.
struct ShpAttributeChoice {
    bool wanted = false;
    std::array<int, 3> columns{};
    bool translate = false;
};

// A height a table gives is taken when it lies within the republic's lowest
// and highest ground: the Labe where it leaves the country at Hřensko, 115 m,
// and the summit of Sněžka, 1603.3 m by the national survey office's (ČÚZK)
// current value (older maps gave 1602 m).  The batch and the user map share it.
inline constexpr long double kLowestTableHeight = 115.0L;
inline constexpr long double kHighestTableHeight = 1603.3L;
inline bool TableHeightInRepublic(long double height)
{
    return height >= kLowestTableHeight && height <= kHighestTableHeight;
}

// Asks whether to read the table beside the shapefile and which columns; the
// user-point subsystem installs its dialog.  Without one no attributes are read.
using ShpAttributeDialog = std::function<ShpAttributeChoice(const std::filesystem::path& dbfFile)>;
void SetShpAttributeDialog(ShpAttributeDialog dialog);

// The table of the same folder and name, whatever the case of its
// extension; empty when there is none.
std::filesystem::path ShpDbfFileName(const std::filesystem::path& shapefile);

void ConvertShpFile(BatchFrame& frame);

} // namespace zx
