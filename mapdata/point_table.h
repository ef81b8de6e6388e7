#pragma once

// The registered points as a table ("Editace registrovaných bodů"): rows in
// list order, sorting by a column, the search in names and descriptions, and
// the edit group's validation and storing.  The window (TForm31) shows the
// rows; the list order of the map follows the rows after every change.

#include "mapdata/user_points.h"

#include <string>
#include <string_view>
#include <vector>

namespace zx {

struct PointTableRow {
    std::int32_t Record = 0;
    std::string Id;  // the record number, zero-padded to the digits of the count
    std::string Name;
    std::string Description;
    const std::string& Cell(int column) const { return column == 0 ? Id : column == 1 ? Name : Description; }
};

// Rows of list positions 0..count−1.
std::vector<PointTableRow> PointTableRows(const UserPointStore& store);
// The list order of the map := the order of the rows.
void ApplyRowOrder(UserPointStore& store, const std::vector<PointTableRow>& rows);

// The search of "Najít" over the rows (1-based row numbers as the grid has them).
struct TableSearch {
    int FoundRow = 0;
    int StartRow = 1;
    bool FromFirst = true;
};
struct TableSearchHit {
    int Row = 0;      // 0: nothing found
    int Column = 0;   // 1 name, 2 description
    bool NothingFromFirst = false;  // "Nebyl nalezen žádný záznam"
};
TableSearchHit FindPointInRows(const std::vector<PointTableRow>& rows, std::string_view text, bool fromFirst,
                               TableSearch& search);

// The edit group of the table.
struct TableEditorValues {
    std::string Name, Description, ExtraDescription, HeightText;
    bool Invalid = false;
    std::string LatDegrees, LatMinutes, LatSeconds;
    std::string LonDegrees, LonMinutes, LonSeconds;
};
enum class TableEditorCheck { Ok, BadValues, OutsideRepublic };
// Empty minutes and seconds beside typed degrees become "0", a height that
// is not a number "0"; then the angles are read and tested.
TableEditorCheck CheckTableEditor(TableEditorValues& values, long double& latitude, long double& longitude);
// Stores the checked values into record `record`, or with newPoint into a
// new record whose number is returned (0 when the store is full).  A new
// point resets the edits to "nový bod" with no height.
int StoreTableEditor(UserPointStore& store, TableEditorValues& values, bool newPoint, int record);
TableEditorValues TableEditorOf(const JTSKUser& point);

// "doplnit nadmořskou výšku z dat SRTM u všech bodů": every point inside the
// republic's box gets the terrain height rounded to the centimetre (0 where
// the grid has no data); others keep theirs.
void FillTerrainHeights(UserPointStore& store);

} // namespace zx
