#pragma once

// The quality limits of identical points (settings PostCorrLimitXY, metres of
// dNV; PostCorrLimitH, centimetres of Mxy; IdentIndicationLimit, centimetres)
// and the filter dialog that sets them.

#include "core/ident_bin.h"
#include "core/settings.h"

#include <string>

namespace zx {

// A database point takes part when abs(dNV) ≤ limitXY (m) and abs(Mxy) ≤ limitH (cm).
bool IdentPointQualifies(const IdentBinRecord& record, long double limitXY, long double limitH);

// Mxy (cm) at or below the indication limit marks a listed point as good.
bool IdentPointIndicatedGood(long double mxy, long double indicationLimit);

// The three edits of the filter dialog: Mxy [cm], height [cm], indication [cm].
struct IdentFilterEdits {
    std::string Mxy, Height, Indication;
};

// "OK" of the filter: empty edits get their defaults 20, 70 and 3 (written
// back into `edits`); every edit must then read as a number.  All three are
// checked before any limit is given, so a bad edit leaves all the limits as
// they were.  Then PostCorrLimitXY := abs(height) / 100 (cm to m),
// PostCorrLimitH := abs(Mxy), IdentIndicationLimit := abs(indication).
// False with the Czech message for the user.
bool ApplyIdentFilter(IdentFilterEdits& edits, Settings& target, std::string& message);

} // namespace zx
