#include "core/evrs_height.h"

#include "core/ellipsoid.h"
#include "core/etrs_jtsk.h"
#include "core/evrf.h"
#include "core/settings.h"
#include "core/trig.h"

#include <cmath>

namespace zx {

namespace {

constexpr long double kOffset = 0.13L;
constexpr long double kTilt = 1.2605155708847934e-07L;       // rad per radian of latitude
constexpr long double kTiltLatitude = 0.8712101849538944L;   // 49° 55′
constexpr long double kMeridianNumerator = 6335439.3270838745L;  // a(1 − e²), GRS80
constexpr long double kE2 = 0.006694380022901L;

// The tilt term: the meridian radius of curvature times the tilt times the
// latitude's distance from 49° 55′.
long double TiltTerm(long double latitude)
{
    const long double s = Sin(latitude);
    // w^1.5 as w·√w: powl costs as much as the whole rest of the height.
    const long double w = 1.0L - kE2 * s * s;
    const long double m = kMeridianNumerator / (w * std::sqrt(w));
    return kTilt * m * (latitude - kTiltLatitude);
}

long double DifferenceAt(long double latitude, long double longitude)
{
    // Without a table every difference is 0 (no table point within reach):
    // the point's S-JTSK position, a whole datum chain, is not needed.
    if (models::EvrsRecords().empty())
        return 0.0L;
    long double x, y, d;
    Etrs89ToJtsk(x, y, latitude * kRadToDeg, longitude * kRadToDeg, settings.DefaultHeight);
    EvrsDifferenceAt(d, x, y);
    return d;
}

} // namespace

void BpvToEvrsHeight(long double& evrsNr, long double& evrs2007, long double latitude, long double longitude,
                     long double bpvHeight)
{
    const long double d = DifferenceAt(latitude, longitude);
    evrsNr = (bpvHeight + kOffset) + TiltTerm(latitude) + d;
    evrs2007 = evrsNr - d;
}

void EvrsToBpvHeight(bool nrFlag, long double& bpvHeight, long double latitude, long double longitude,
                     long double evrsHeight)
{
    const long double d = nrFlag ? DifferenceAt(latitude, longitude) : 0.0L;
    bpvHeight = (evrsHeight - kOffset) - TiltTerm(latitude) - d;
}

} // namespace zx
