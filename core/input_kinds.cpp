/*
 * Maps input kinds and parsed map-sheet designations to the system codes shown in results. A kind
 * not listed in the switch, including the map-sheet kind, gives 0.
 */
#include "core/input_kinds.h"

namespace zx {

int InputSystemCodeOfKind(int kind)
{
    switch (kind) {
    case kKindGeoWgs84: return 38;
    case kKindGeoBessel: return 36;
    case kKindGeoKrasovsky: return 37;
    case kKindGeoEtrs89: return 39;
    case kKindS42: return 30;
    case kKindUtm: return 31;
    case kKindXyzWgs84: return 34;
    case kKindXyzBessel: return 32;
    case kKindXyzKrasovsky: return 33;
    case kKindXyzGrs80: return 35;
    case kKindEtrsLaea: return 41;
    case kKindEtrsLcc: return 42;
    case kKindEtrsTm: return 43;
    case kKindMgrs: return 44;
    case kKindGeoref: return 45;
    case kKindJtsk: return 29;
    case kKindKfmeSquare: return 40;
    default: return 0;
    }
}

// Two ranges are shifted by fixed amounts, for example parser kind 12 gives 47 and 33 gives 50;
// every other value, 0 included, passes through unchanged.
int MapSheetInputSystemCode(int parserKind)
{
    if (parserKind >= 11 && parserKind <= 13)
        return parserKind + 35;
    if (parserKind >= 32 && parserKind <= 35)
        return parserKind + 17;
    return parserKind;
}

} // namespace zx
