#pragma once

// Registering, editing, moving and deleting one registered point, as the
// point definition dialog and the points table do it.

#include "mapdata/data_layers.h"
#include "mapdata/user_points.h"

#include <string>
#include <string_view>

namespace zx {

// What the point definition dialog holds: the four read-only coordinate
// texts the map filled in and what the user typed.
struct PointDialogValues {
    std::string YText, XText, LatitudeText, LongitudeText;
    std::string Name, Description, ExtraDescription;
    std::string HeightText;
    bool Invalid = false;  // "neplatný bod"
};

// The dialog's height rule: empty, not a number, below 100 m or above
// 2000 m give 0 (no height); 100..2000 m as typed.
long double DialogHeight(std::string_view text);

// A new point at PendingUserPoint with the dialog's values; the first point
// of a data set empties the basic layer's file name and marks the layer as
// holding points.  False, the store unchanged, when it is full.
bool RegisterUserPoint(UserPointStore& store, DataLayers& layers, const PointDialogValues& values);

// Name, descriptions, height and the active flag of record r.
void StoreEditedPoint(UserPointStore& store, int record, const PointDialogValues& values);
// The same, and the position (PendingUserPoint) with its four texts.
void StoreMovedPoint(UserPointStore& store, int record, const PointDialogValues& values);

// Removes record r: later records move down, the list positions and (for
// points joined into lines) the links follow, so the list stays a
// permutation of 1..count and no link names a record that is gone.
void DeleteUserPoint(UserPointStore& store, int record);

// True when at least one point is active (the save button's condition).
bool AnyActivePoint(const UserPointStore& store);

} // namespace zx
