/*
 * Checks the user frame texts and writes them into a SelectionFrameRecord. Every field is parsed
 * and range-checked before anything is written, so a refused entry leaves the frame untouched.
 * Only a full success sets Active.
 */
#include "localparams/user_frame.h"

#include "core/number_text.h"

#include <algorithm>
#include <cmath>

namespace zx {

namespace {

// The bounds are inclusive: Y from 400000 to 950000 and X from 900000 to 1300000, the same as the
// dialog's tooltips.
bool InY(long double y) { return y >= 400000 && y <= 950000; }
bool InX(long double x) { return x >= 900000 && x <= 1300000; }

} // namespace

bool ApplyUserFrameCircle(const UserFrameCircleEdits& edits, SelectionFrameRecord& frame)
{
    long double yc = 0, xc = 0, distance = 0;
    if (!TextToReal(edits.Yc, yc) || !TextToReal(edits.Xc, xc) || !TextToReal(edits.DistanceKm, distance))
        return false;
    // A negative distance would select nothing: refused like 0.
    if (!InX(xc) || !InY(yc) || !(distance > 0))
        return false;
    frame.Kind = kFrameCircle;
    frame.CentreX = xc;
    frame.CentreY = yc;
    frame.DistanceKm = distance;
    frame.Active = true;
    return true;
}

bool ApplyUserFrameRectangle(const UserFrameRectangleEdits& edits, SelectionFrameRecord& frame)
{
    long double ylh = 0, xlh = 0, ypd = 0, xpd = 0;
    if (!TextToReal(edits.Ylh, ylh) || !TextToReal(edits.Xlh, xlh) || !TextToReal(edits.Ypd, ypd) ||
        !TextToReal(edits.Xpd, xpd))
        return false;
    // The upper left corner must have the smaller X and the greater Y. Equal values are refused,
    // so the rectangle is never flat.
    if (!InX(xlh) || !InX(xpd) || !InY(ylh) || !InY(ypd) || !(xpd > xlh) || !(ylh > ypd))
        return false;
    frame.Kind = kFrameQuadrilateral;
    frame.Corner1X = xlh;
    frame.Corner1Y = ylh;
    frame.Corner2X = xlh;
    frame.Corner2Y = ypd;
    frame.Corner3X = xpd;
    frame.Corner3Y = ypd;
    frame.Corner4X = xpd;
    frame.Corner4Y = ylh;
    // The bounds are stored as double, while the corners and centre keep long double.
    frame.MinX = static_cast<double>(xlh);
    frame.MaxX = static_cast<double>(xpd);
    frame.MinY = static_cast<double>(ypd);
    frame.MaxY = static_cast<double>(ylh);
    frame.CentreX = (xlh + xpd) / 2;
    frame.CentreY = (ylh + ypd) / 2;
    // Half the diagonal, in km: metres times 0.0005 is metres divided by 2 and by 1000. For
    // example, sides of 3000 m and 4000 m give a 5000 m diagonal and 2.5 km.
    frame.DistanceKm = std::sqrt((ylh - ypd) * (ylh - ypd) + (xpd - xlh) * (xpd - xlh)) * 0.0005L;
    frame.Active = true;
    return true;
}

} // namespace zx
