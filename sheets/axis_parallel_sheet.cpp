/*
 * Writes one rectangle as the only sheet of the entry, in slot 1.
 */
#include "sheets/axis_parallel_sheet.h"

#include <utility>

namespace zx {

void StoreAxisParallelSheet(reclist& entry, std::string name, long double Z, long double J, long double west,
                            long double south, long double width, long double height)
{
    entry.Count = 1;
    entry.Names[1] = std::move(name);
    entry.SecondNames[1].clear();
    entry.Z1[1] = entry.Z2[1] = entry.ZK[1] = Z;
    entry.J1[1] = entry.J2[1] = entry.JK[1] = J;
    entry.C1Y[1] = west;
    entry.C1X[1] = south;
    entry.C2Y[1] = west;
    // The other corners step back from the given one: west 1000, south 2000, width 10 and height
    // 20 give C2 (1000, 1980), C3 (990, 1980) and C4 (990, 2000).
    entry.C2X[1] = south - height;
    entry.C3Y[1] = west - width;
    entry.C3X[1] = south - height;
    entry.C4Y[1] = west - width;
    entry.C4X[1] = south;
}

} // namespace zx
