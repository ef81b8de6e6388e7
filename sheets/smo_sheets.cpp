#include "sheets/smo_sheets.h"

#include "core/reclist.h"
#include "core/rounding.h"
#include "sheets/sheet_geometry.h"
#include "sheets/sheet_state.h"
#include "sheets/smo_towns.h"

#include <algorithm>
#include <string>

namespace zx {
namespace {

constexpr long double kSheetWidth = 2500.0L;   // Y
constexpr long double kSheetHeight = 2000.0L;  // X
constexpr int kSheetsPerSide = 10;

// The columns (or rows) of a block whose sheets may hold a point at offset
// sheet sizes from the block's origin: the one it falls in and its
// neighbours, all of them where the offset is no number in the block.  The
// sheet's own test decides; further ones lie a whole sheet away.
struct NearSheets {
    int First = 0, Last = kSheetsPerSide - 1;

    explicit NearSheets(long double offset)
    {
        if (!(offset >= 0.0L && offset <= kSheetsPerSide))
            return;
        const int at = static_cast<int>(TruncToInt(offset));
        First = std::max(0, at - 1);
        Last = std::min(kSheetsPerSide - 1, at + 1);
    }
};

} // namespace

void SmoSheetCorners(int town)
{
    SheetState& st = sheetState;
    const long double y0 = 1000.0L * st.SmoTownOriginY[town], x0 = 1000.0L * st.SmoTownOriginX[town];
    const long double west = y0 + kSheetWidth * (st.SmoColumn + 1), east = y0 + kSheetWidth * st.SmoColumn;
    const long double south = x0 + kSheetHeight * (st.SmoRow + 1), north = x0 + kSheetHeight * st.SmoRow;
    SheetQuadrilateral& q = st.SheetQuad;
    q.C1 = {west, south};
    q.C2 = {west, north};
    q.C3 = {east, north};
    q.C4 = {east, south};
    q.M1 = {west, south - kSheetHeight / 2.0L};
    q.M2 = {west - kSheetWidth / 2.0L, north};
    q.M3 = {east, south - kSheetHeight / 2.0L};
    q.M4 = {west - kSheetWidth / 2.0L, south};
    q.Centre = {west - kSheetWidth / 2.0L, south - kSheetHeight / 2.0L};
}

void FindSmoSheet(long double X, long double Y)
{
    SheetState& st = sheetState;
    reclist& entry = st.CurrentSheetEntry;
    entry.Count = 0;
    for (int town = 1; town <= kSmoTownCount; ++town) {
        // Only a block that holds the point can hold one of its sheets.
        const long double x0 = 1000.0L * st.SmoTownOriginX[town];
        if (X < x0 || X > x0 + kSheetsPerSide * kSheetHeight)
            continue;
        const long double y0 = 1000.0L * st.SmoTownOriginY[town];
        if (Y < y0 || Y > y0 + kSheetsPerSide * kSheetWidth)
            continue;
        const NearSheets columns((Y - y0) / kSheetWidth), rows((X - x0) / kSheetHeight);
        for (int c = columns.First; c <= columns.Last; ++c) {
            for (int r = rows.First; r <= rows.Last; ++r) {
                const long double dX = x0 + kSheetHeight * (r + 1) - X, dY = y0 + kSheetWidth * (c + 1) - Y;
                if (dX < 0.0L || dX > kSheetHeight || dY < 0.0L || dY > kSheetWidth)
                    continue;
                if (entry.Count >= kMaxSheetsPerKind)
                    return;
                const int i = ++entry.Count;
                st.SmoColumn = c;
                st.SmoRow = r;
                SmoSheetCorners(town);
                entry.SecondNames[i].clear();
                SheetZJTwoPerpendiculars(entry.Z2[i], entry.J2[i], Y, X);
                entry.Z1[i] = entry.ZK[i] = entry.Z2[i];
                entry.J1[i] = entry.JK[i] = entry.J2[i];
                entry.Names[i] = st.SmoTownNames[town] + " " + std::to_string(c) + "-" + std::to_string(r);
                const SheetQuadrilateral& q = st.SheetQuad;
                entry.C1Y[i] = q.C1.Y; entry.C1X[i] = q.C1.X;
                entry.C2Y[i] = q.C2.Y; entry.C2X[i] = q.C2.X;
                entry.C3Y[i] = q.C3.Y; entry.C3X[i] = q.C3.X;
                entry.C4Y[i] = q.C4.Y; entry.C4X[i] = q.C4.X;
            }
        }
    }
}

void SelectSheetTownTable(bool federal) { sheetState.LoadTownTable(federal); }

} // namespace zx
