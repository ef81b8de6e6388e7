/*
 * Compares and copies sheet lists field by field. Only the slots a list counts are visited, so
 * stale slots above Count neither make two lists differ nor get copied.
 */
#include "core/reclist.h"

#include <algorithm>

namespace zx {
namespace {

// The slots a list counts, held to the room there is.
int Listed(const reclist& list) { return std::clamp(list.Count, 0, kMaxSheetsPerKind); }

// Every per-slot field, for the comparison and the copy alike.
template <typename Each>
void ForEachSlotField(Each each)
{
    each(&reclist::Names);
    each(&reclist::SecondNames);
    for (auto field : {&reclist::Z1, &reclist::J1, &reclist::Z2, &reclist::J2, &reclist::ZK, &reclist::JK,
                       &reclist::C1Y, &reclist::C1X, &reclist::C2Y, &reclist::C2X, &reclist::C3Y, &reclist::C3X,
                       &reclist::C4Y, &reclist::C4X})
        each(field);
}

} // namespace

bool reclist::operator==(const reclist& other) const
{
    // Counts must match first. After that, this list's clamped count bounds the loop on both
    // sides.
    if (Count != other.Count)
        return false;
    bool same = true;
    // Once a value differs, the && skips every further comparison, though all fields are still
    // walked.
    ForEachSlotField([&](auto field) {
        for (int i = 1; i <= Listed(*this); ++i)
            same = same && (this->*field)[i] == (other.*field)[i];
    });
    return same;
}

void AssignListed(reclist& to, const reclist& from)
{
    // The count passes unchanged even when it is out of range. Listed clamps it to 0..4, so only
    // slots that exist are copied.
    to.Count = from.Count;
    ForEachSlotField([&](auto field) {
        for (int i = 1; i <= Listed(from); ++i)
            (to.*field)[i] = (from.*field)[i];
    });
}

void AssignListed(SheetListArray& to, const SheetListArray& from)
{
    for (int kind = 1; kind <= kSheetKindCount; ++kind)
        AssignListed(to[kind], from[kind]);
}

} // namespace zx
