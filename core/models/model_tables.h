#pragma once

// The built-in model tables.  The build generates each from the text file of
// the same model in this folder (README.md gives the names and the layout);
// a table whose file is absent is empty, and the lookups built on it answer
// "no value".  Nothing here reads a file at run time.

#include <span>

namespace zx::models {

// Nodes of a grid, row-major: row 1 (the largest latitude or S-JTSK X) first,
// within a row column 1 (the smallest longitude or S-JTSK Y) first; metres.
std::span<const long double> Cr2005Nodes();   // CR2005 quasigeoid, 175 x 306
std::span<const long double> Jtsk05DxNodes(); // S-JTSK/05 correction dX, 152 x 241
std::span<const long double> Jtsk05DyNodes(); // S-JTSK/05 correction dY, 152 x 241
std::span<const long double> Egg97Nodes();    // EGG97 quasigeoid, 201 x 314
std::span<const long double> Egm2008Nodes();  // EGM2008 geoid, 211 x 481

// One point of the EVRS height-difference table: S-JTSK Y and X and the
// difference D, all in metres.
struct EvrsRecord {
    long double Y;
    long double X;
    long double D;
};

std::span<const EvrsRecord> EvrsRecords(); // 2543 records in the table's own order

} // namespace zx::models
