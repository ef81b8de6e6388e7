#pragma once

// The cadastral information at an S-JTSK point: the administrative units,
// the parcel (from the feature service, else the cadastral map), the
// building on it and the details from their pages on the cadastral web site.
// The query runs on the caller's thread, shows its Czech messages itself and
// tells the window what to fill.

#include "core/admin_units.h"
#include "online/kat_nem_info.h"

#include <string>

namespace zx {

// What the last query left: the units, the parcel and building, and whether
// the parcel was known only from the cadastral map (no digital map there).
struct CadastralInfoState {
    SpravClen Units;
    KatNemInfo Info;
    bool MapServiceOnly = false;
    bool InfoKUOpen = false;  // the cadastral information window is open
    bool operator==(const CadastralInfoState&) const = default;
};

extern CadastralInfoState cadastralInfo;

enum class CadastralFill { Nothing, UnitsOnly, Everything };

struct CadastralOutcome {
    bool result = false;  // the window has been filled and may be shown
    CadastralFill fill = CadastralFill::Nothing;
};

// adminOnly asks for the administrative units only; parcelGiven names the
// parcel by its page address (the search window) and skips the map queries.
CadastralOutcome QueryCadastralInfo(bool adminOnly, bool parcelGiven, const std::string& parcelPage, long double X,
                                    long double Y);

} // namespace zx
