/*
 * Turns the point definition dialog's values into records of the 1-based user point store and
 * keeps the store's side tables in step. Registering appends through AddUserPoint. Editing
 * overwrites the texts of one record; moving also takes PendingUserPoint's position. Deleting
 * shifts later records down and renumbers links, list order and selection. Each change that
 * happens sets ChangedSinceFile; a record number outside 1..UserPointCount leaves the store
 * untouched.
 */
#include "mapdata/user_point_edit.h"

#include "core/angle_text.h"
#include "core/number_text.h"
#include "core/text_trim.h"

namespace zx {

namespace {

constexpr long double kLowestDialogHeight = 100.0L;
constexpr long double kHighestDialogHeight = 2000.0L;

// The cast assumes r is already checked to lie in 1..UserPointCount.
JTSKUser& Record(UserPointStore& store, int r) { return store.UserPoints[static_cast<std::size_t>(r)]; }

void CopyTexts(JTSKUser& u, const PointDialogValues& v)
{
    u.Height = DialogHeight(v.HeightText);
    u.Name = v.Name;
    u.Description = v.Description;
    u.ExtraDescription = v.ExtraDescription;
    // Active is the inverse of the dialog's invalid-point flag.
    u.Active = !v.Invalid;
}

void CopyPosition(JTSKUser& u, const PendingPoint& p, const PointDialogValues& v)
{
    u.Latitude = p.Latitude;
    u.Longitude = p.Longitude;
    u.X = p.X;
    u.Y = p.Y;
    // The four coordinate texts are stored exactly as the dialog shows them. The ETRS texts are
    // formatted here from the pending point in degrees, minutes and seconds.
    u.LatitudeText = v.LatitudeText;
    u.LongitudeText = v.LongitudeText;
    u.YText = v.YText;
    u.XText = v.XText;
    u.EtrsLatitudeText = DegToDmsString(p.EtrsLatitude);
    u.EtrsLongitudeText = DegToDmsString(p.EtrsLongitude);
}

} // namespace

long double DialogHeight(std::string_view text)
{
    // Blanks are trimmed first, so " 350 " gives 350. "50" and "2500" give 0, while "100" and
    // "2000" are kept because both limits are inclusive.
    const std::string trimmed = TrimBlanks(text);
    long double h = 0.0L;
    if (trimmed.empty() || !TextToReal(trimmed, h))
        return 0.0L;
    return h < kLowestDialogHeight || h > kHighestDialogHeight ? 0.0L : h;
}

bool RegisterUserPoint(UserPointStore& store, DataLayers& layers, const PointDialogValues& values)
{
    JTSKUser u;
    CopyPosition(u, store.PendingUserPoint, values);
    CopyTexts(u, values);
    if (!AddUserPoint(store, u))
        return false;
    // Only a successful add counts as a change.
    store.ChangedSinceFile = true;
    // A count of 1 right after the add means the data set was empty, so this is its first point.
    if (store.UserPointCount == 1) {
        layers.UserLayerFiles[0].clear();
        layers.BasicLayerHasPoints = true;
    }
    return true;
}

void StoreEditedPoint(UserPointStore& store, int record, const PointDialogValues& values)
{
    if (record < 1 || record > store.UserPointCount)
        return;
    CopyTexts(Record(store, record), values);
    store.ChangedSinceFile = true;
}

void StoreMovedPoint(UserPointStore& store, int record, const PointDialogValues& values)
{
    if (record < 1 || record > store.UserPointCount)
        return;
    JTSKUser& u = Record(store, record);
    CopyPosition(u, store.PendingUserPoint, values);
    CopyTexts(u, values);
    store.ChangedSinceFile = true;
}

void DeleteUserPoint(UserPointStore& store, int record)
{
    const int count = store.UserPointCount;
    if (record < 1 || record > count)
        return;
    auto link = [&store](int k) -> UserPointLink& { return store.UserPointLinks[static_cast<std::size_t>(k)]; };
    // Only with line data, the removed record's neighbours are joined before anything moves. For
    // example, 4 ← 5 → 6 becomes 4 ↔ 6. A neighbour of 0 or beyond the count is skipped.
    if (store.BasicLayerHasLines) {
        const UserPointLink gone = link(record);
        if (gone.Previous >= 1 && gone.Previous <= count)
            link(gone.Previous).Next = gone.Next;
        if (gone.Next >= 1 && gone.Next <= count)
            link(gone.Next).Previous = gone.Previous;
    }
    for (int k = record; k < count; ++k) {
        Record(store, k) = Record(store, k + 1);
        link(k) = link(k + 1);
    }
    // The vacated last slot is reset to defaults, so no copy of the old last record stays beyond
    // the new count.
    Record(store, count) = JTSKUser{};
    link(count) = {};
    store.UserPointCount = count - 1;
    store.ChangedSinceFile = true;
    // A reference to the removed record becomes 0 (none), and higher numbers drop by one to follow
    // the shift. For example, deleting 5 of 8 turns 6 into 5 and 5 into 0, and leaves 3 as it is.
    const auto renumber = [record](std::int32_t& r) {
        if (r == record)
            r = 0;
        else if (r > record)
            --r;
    };
    for (int k = 1; k <= store.UserPointCount; ++k) {
        renumber(link(k).Previous);
        renumber(link(k).Next);
    }
    // The list order is compacted in place, dropping the record and renumbering the rest. For
    // example, order [3,5,1,2,4] with record 2 deleted becomes [2,4,1,3].
    int to = 0;
    for (int i = 0; i < count; ++i) {
        std::int32_t r = store.UserPointOrder[static_cast<std::size_t>(i)];
        if (r == record)
            continue;
        if (r > record)
            --r;
        store.UserPointOrder[static_cast<std::size_t>(to++)] = r;
    }
    if (store.HighlightedUserPoint == record)
        store.HighlightedUserPoint = 0;
    // The selection is cleared when its record is deleted, and it moves down with the shift when
    // it was later.
    if (store.SelectedPointUserMap == record)
        store.SelectedPointUserMap = 0;
    else if (store.SelectedPointUserMap > record)
        --store.SelectedPointUserMap;
}

bool AnyActivePoint(const UserPointStore& store)
{
    for (int k = 1; k <= store.UserPointCount; ++k)
        if (store.UserPoints[static_cast<std::size_t>(k)].Active)
            return true;
    return false;
}

} // namespace zx
