#pragma once

// The check table of identical points: one page per evaluation chain with
// the given and the computed coordinates of every shown point, its error, the
// marks the grid colours by, and the page's summary.

#include "localparams/ident_points.h"
#include "localparams/local_param_computation.h"
#include "widgets/tcolor.h"

#include <array>
#include <string>
#include <vector>

namespace zx {

inline constexpr int kCheckTablePages = 8;
inline constexpr int kErrColumn = 10;
inline constexpr int kErrGlobalColumn = 11;

struct CheckTablePage {
    const char* Caption;
    int Chain;           // 1..8
    int GlobalChain;     // the standard chain shown as "ERRxy-glb", 0 for none
};

// In page order.
extern const std::array<CheckTablePage, kCheckTablePages> kCheckTablePageList;

struct CheckTableOptions {
    bool Dms = false;            // "stupně/minuty/vteřiny"
    bool ColourColumns = false;  // "barevně odlišit"
    bool IncludeUnused = false;  // "včetně nezahrnutých bodů"
    bool Indicate = true;        // "indikace pro ERRxy >"
    long double Limit = 3.0L;    // cm
};

struct CheckTableRow {
    std::vector<std::string> Cells;
    bool Centre = false;
    bool Used = false;
    bool InsideHull = true;
    bool OverLimit = false;          // ERRxy at or above the limit
    bool NotWorseThanGlobal = false; // ERRxy not above ERRxy-glb
};

struct CheckTableGrid {
    std::vector<std::string> Titles;
    std::vector<CheckTableRow> Rows;  // grid rows 1..: the centre, then the shown points
    std::array<std::string, 3> Summary;  // maximum, mean, Mxy (empty for ETRS89 outputs)
};

std::array<CheckTableGrid, kCheckTablePages> FillLocalTable(const std::vector<IdentPoint>& list,
                                                            const IdentPoint& centre,
                                                            const LocalParamComputation& computation,
                                                            const CheckTableOptions& options);

struct CheckCellStyle {
    TColor Background = clWhite;
    TColor Text = clBlack;
    bool Bold = false;
};

// The colours of grid row r (0 the titles), column c.
CheckCellStyle CheckTableCellStyle(int page, const CheckTableGrid& grid, int row, int column,
                                   const CheckTableOptions& options);

} // namespace zx
