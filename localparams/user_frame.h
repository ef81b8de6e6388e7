#pragma once

// The user frame of the selection of identical points: a centre with a
// distance, or a rectangle given by its upper left (Ylh, Xlh) and lower right
// (Ypd, Xpd) corners.  Texts are the dialog's edits.

#include "localparams/selection_frame.h"

#include <string>

namespace zx {

// The one message of a refused frame.
inline constexpr const char* kUserFrameError = "Chybně zadané hodnoty";

struct UserFrameCircleEdits {
    std::string Yc, Xc, DistanceKm;
};

struct UserFrameRectangleEdits {
    std::string Ylh, Xlh, Ypd, Xpd;
};

// On success the frame becomes active with the new shape; on failure it stays as it was.
bool ApplyUserFrameCircle(const UserFrameCircleEdits& edits, SelectionFrameRecord& frame);
// All four corners are set, 1 (Xlh, Ylh), 2 (Xlh, Ypd), 3 (Xpd, Ypd), 4 (Xpd, Ylh),
// so that the quadrilateral test of the selection sees the same rectangle.
bool ApplyUserFrameRectangle(const UserFrameRectangleEdits& edits, SelectionFrameRecord& frame);

} // namespace zx
