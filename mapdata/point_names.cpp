/*
 * Defines the global name placement and entered centre, and picks the offset unit's form: 1, 2–4,
 * others.
 */
#include "mapdata/point_names.h"

namespace zx {

PointNameSettings pointNames;
DisplayCentre EnteredCentre;

const char* PointNameOffsetUnit(int offset)
{
    if (offset == 1)
        return "obrazový bod";
    if (offset >= 2 && offset <= 4)
        return "obrazové body";
    return "obrazových bodů";
}

} // namespace zx
