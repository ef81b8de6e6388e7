#include "sheets/smo_derivatives.h"

#include "core/conversion_state.h"
#include "core/rounding.h"
#include "sheets/axis_parallel_sheet.h"

#include <algorithm>
#include <string>

namespace zx {
namespace {

// One step of the 2 × 2 division of a KM sheet (frame 625 × 500 mm): readings
// on the parent in, readings on the part and the part's corner out.  A point
// on a dividing line belongs to the eastern and northern part.
struct KmSheet {
    long double Z, J;       // mm
    long double West, South;  // south-west corner, m
    long double Width, Height;
};

int Quarter(KmSheet& sheet, long double columnMm, long double rowMm, long double factor)
{
    const int col = std::min(static_cast<int>(TruncToInt(sheet.Z / columnMm)) + 1, 2);
    const int north = std::min(static_cast<int>(TruncToInt(sheet.J / rowMm)), 1);
    const int part = north == 1 ? col : col + 2;
    sheet.Z = (sheet.Z - columnMm * (col - 1)) * factor;
    sheet.J = (sheet.J - rowMm * north) * factor;
    sheet.Width /= 2.0L;
    sheet.Height /= 2.0L;
    if (part == 2 || part == 4)
        sheet.West -= sheet.Width;
    if (part == 1 || part == 2)
        sheet.South -= sheet.Height;
    return part;
}

} // namespace

void DeriveSmoSubsheets()
{
    SheetListArray& list = conversion.SheetListWork;
    const reclist& smo = list[6];
    for (int kind : {10, 11, 12, 13, 14, 22}) {
        list[kind].Count = smo.Count > 0 ? 1 : 0;
        list[kind].SecondNames[1].clear();
    }
    if (smo.Count == 0)
        return;
    const std::string& name = smo.Names[1];
    const long double Z5 = smo.Z2[1], J5 = smo.J2[1], Y1 = smo.C1Y[1], X1 = smo.C1X[1];

    // The town block: the name is town, blank, column digit, "-", row digit.
    const int c = name[name.size() - 3] - '0', r = name[name.size() - 1] - '0';
    StoreAxisParallelSheet(list[22], name.substr(0, name.size() - 4), 450.0L - 50.0L * c + Z5 / 10.0L,
                           360.0L - 40.0L * r + J5 / 10.0L, Y1 + 22500.0L - 2500.0L * c,
                           X1 + 18000.0L - 2000.0L * r, 25000.0L, 20000.0L);

    // 1:2000 from the 1:5000 frame (500 × 400 mm), then 1:1000, 1:500 and 1:250.
    KmSheet km{Z5, J5, Y1, X1, 2500.0L, 2000.0L};
    std::string suffix = "/";
    suffix += std::to_string(Quarter(km, 250.0L, 200.0L, 2.5L));
    StoreAxisParallelSheet(list[10], name + suffix, km.Z, km.J, km.West, km.South, km.Width, km.Height);
    const KmSheet km2000 = km;
    for (int kind = 11; kind <= 13; ++kind) {
        suffix += std::to_string(Quarter(km, 312.5L, 250.0L, 2.0L));
        StoreAxisParallelSheet(list[kind], name + suffix, km.Z, km.J, km.West, km.South, km.Width, km.Height);
    }

    // 1:200: 10 × 10 in the 1:2000 sheet, named by column from the east and row from the north.
    const int V = std::min(static_cast<int>(TruncToInt(km2000.Z / 62.5L)), 9);
    const int W = std::min(static_cast<int>(TruncToInt(km2000.J / 50.0L)), 9);
    StoreAxisParallelSheet(list[14],
                           name + suffix.substr(0, 2) + "/" + std::to_string(9 - V) + "-" + std::to_string(9 - W),
                           (km2000.Z - 62.5L * V) * 10.0L, (km2000.J - 50.0L * W) * 10.0L,
                           km2000.West - 125.0L * V, km2000.South - 100.0L * W, 125.0L, 100.0L);
}

} // namespace zx
