/*
 * Decides whether identical points qualify or count as good against the set limits. It also checks
 * the filter dialog's edits before storing those limits in the settings.
 */
#include "localparams/ident_limits.h"

#include "core/number_text.h"

#include <cmath>

namespace zx {

namespace {

std::string NotANumberMessage(const std::string& text) { return "\"" + text + "\" není platné číslo"; }

} // namespace

bool IdentPointQualifies(const IdentBinRecord& record, long double limitXY, long double limitH)
{
    // Written as "within" so that a damaged value (not a number) never qualifies.
    return std::fabs(record.DeltaH) <= limitXY && std::fabs(record.Mxy) <= limitH;
}

// Being exactly at the limit counts as good: Mxy 3.0 with the limit 3 is good.
bool IdentPointIndicatedGood(long double mxy, long double indicationLimit) { return mxy <= indicationLimit; }

bool ApplyIdentFilter(IdentFilterEdits& edits, Settings& target, std::string& message)
{
    if (edits.Mxy.empty())
        edits.Mxy = "20";
    if (edits.Height.empty())
        edits.Height = "70";
    if (edits.Indication.empty())
        edits.Indication = "3";
    long double mxy = 0, height = 0, indication = 0;
    // The first edit that is not a number stops the loop before any setting is written.
    for (auto [text, value] : {std::pair{&edits.Mxy, &mxy}, std::pair{&edits.Height, &height},
                               std::pair{&edits.Indication, &indication}})
        if (!TextToReal(*text, *value)) {
            message = NotANumberMessage(*text);
            return false;
        }
    // A height of 70 cm becomes 0.70 m; abs turns a negative entry positive.
    target.PostCorrLimitXY = std::fabs(height) / 100;
    target.PostCorrLimitH = std::fabs(mxy);
    target.IdentIndicationLimit = std::fabs(indication);
    return true;
}

} // namespace zx
