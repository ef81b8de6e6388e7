/*
 * Sets the height flags for a height type: 1, 4 and 5 are normal heights (EVRS unless 1, EVRS-NR
 * only for 4), and 2 and 3 are ellipsoidal.
 */
#include "core/height_mode.h"

#include "core/settings.h"

namespace zx {

bool SetHeightInputFlags(int heightType)
{
    Settings& s = settings;
    switch (heightType) {
    case 1:
    case 4:
    case 5:
        s.NormalHeightInput = true;
        s.EvrsHeightInput = heightType != 1;
        s.EvrsNrHeightInput = heightType == 4;
        return true;
    case 2:
    case 3:
        s.NormalHeightInput = false;
        s.EvrsHeightInput = false;
        s.EllipsoidalPerSystem = heightType == 2;
        return true;
    default:
        return false;
    }
}

} // namespace zx
