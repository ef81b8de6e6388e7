#pragma once

// The point shapefile of a batch run: main file .SHP, index .SHX and
// attribute table .DBF with the fields NAZEV, X-JTSK, Y-JTSK, NV, POPIS.  The
// points are stored as S-JTSK with both signs inverted (x = −Y, y = −X), the
// table keeps the positive values; NAZEV and POPIS are written in the Czech
// DOS page 852 and the table declares it (language driver 31), so that this
// program and other GIS programs read the Czech letters alike.

#include "core/computed_points.h"

#include <array>
#include <filesystem>

namespace zx {

enum class ShapeWriteResult { Written, ReadOnly, WriteFailed };

// The files base.SHP, base.SHX, base.DBF and base.PRJ (the system, S-JTSK /
// Krovak East North, so that GIS programs place the points) for the
// extensionless name of the file the user chose ("body.shp" and "body" give
// the same files).
std::array<std::filesystem::path, 4> ShapeFileNames(const std::filesystem::path& chosen);

// Writes records 1..count.  Every file is written beside its target first and
// the four replace the old ones only when all are complete; a read-only one
// among the old files, or a failure, leaves them as they were.
ShapeWriteResult WritePointShapefile(const std::filesystem::path& chosen,
                                     const OneBasedArray<ShpExportRecord, kComputedPointCapacity>& records, int count);

// The 100-byte header of a point file before any record: length 0 and the
// starting box the records widen.
std::array<unsigned char, 100> InitShpHeader(int shapeType);

} // namespace zx

namespace zx {

// The end of a batch run with "vytvořit ArcView SHAPE": the user names the
// shapefile ("Výstupní ESRI SHP soubor") and the run's points are written;
// true when written.  A read-only file or a failed write is reported.
bool WriteShapeFiles(int count);

} // namespace zx
