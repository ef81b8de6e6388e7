/*
 * Holds the program-wide user point store and appends to it. A new point becomes record count+1,
 * starts with empty links and goes last in the list order.
 */
#include "mapdata/user_points.h"

namespace zx {

UserPointStore userPointStore;

bool AddUserPoint(UserPointStore& store, const JTSKUser& point)
{
    if (store.UserPointCount >= kUserPointCapacity)
        return false;
    const std::int32_t n = ++store.UserPointCount;
    store.UserPoints[static_cast<std::size_t>(n)] = point;
    store.UserPointLinks[static_cast<std::size_t>(n)] = {};
    store.UserPointOrder[static_cast<std::size_t>(n - 1)] = n;
    return true;
}

} // namespace zx
