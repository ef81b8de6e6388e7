#pragma once

// Working state of the sheet code: the finders, the designation parser and
// the frame builders share it, so the sheet code is not re-entrant.  A test
// resets it by assigning a default-constructed SheetState (the Czech SMO town
// table is then active, as at program start).

#include "core/one_based_array.h"
#include "core/reclist.h"
#include "sheets/kfme_cell_memo.h"
#include "sheets/sheet_quad.h"
#include "sheets/smo_towns.h"
#include "sheets/topo_frame_cache.h"

#include <string>

namespace zx {

// The set map: a sheet the user fixes for map-coordinate output of every point.
struct FixMapRec {
    std::string ShownLabel;  // copy of Label, made on each computation
    std::string Label;       // designation of the set map
    int Kind = 0;
    long double Scale = 0.0L;
    SheetQuadrilateral Frame;  // only the corners are used
    // Readings of the last point: one perpendicular, two perpendiculars, rhomboid, and J.
    long double Z1 = 0.0L, Z2 = 0.0L, ZK = 0.0L, J = 0.0L;

    bool operator==(const FixMapRec&) const = default;
};

struct SheetState {
    SheetState();
    void LoadTownTable(bool federal);  // copies the federal or Czech names and origins into the active table

    SheetQuadrilateral SheetQuad;  // every builder overwrites it
    int SheetKind = 0;             // the working kind, selects the scale
    reclist CurrentSheetEntry;     // the sheets of the kind being searched

    // ZM designation: 1:200 000 number (tu), quadrant digits of 1:100 000,
    // 1:50 000 and 1:25 000, part 1..25 of the 1:50 000 sheet (the 1:25 000
    // quadrant and the 1:10 000 part share it).
    int ZmSheetNumber = 0;
    OneBasedArray<int, 3> ZmQuadrantDigits;
    int Zm10SheetNumber = 0;

    // SMO-5 sheet: column 0..9 westward and row 0..9 southward in its block.
    int SmoColumn = 0;
    int SmoRow = 0;

    // The active SMO-5 town table (Czech or federal names).
    OneBasedArray<std::string, kSmoTownCount> SmoTownNames;
    OneBasedArray<long double, kSmoTownCount> SmoTownOriginX;  // km
    OneBasedArray<long double, kSmoTownCount> SmoTownOriginY;  // km

    std::string SelectedSmoSheet;  // block nomenclature of the first SMO-5 sheet of the last point
    OneBasedArray<std::string, 4> ZabagedSegmentNames;  // steps 2, 5, 10 and 50 km

    FixMapRec SetMapFrame;

    TopoFrameCache TopoFrames;

    // Mapping-grid cell corners in S-JTSK by datum, degrees and the height of
    // the WGS84 and ETRS89 datums, before the post-correction, converted under
    // KfmeCornersInputs.
    ChainMemoInputs KfmeCornersInputs;
    GeoPointMemo<PlanePoint> KfmeCorners;
    KfmeCellMemo KfmeCells;

    bool operator==(const SheetState&) const = default;
};

extern SheetState sheetState;

} // namespace zx
