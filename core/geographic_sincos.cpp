/*
 * Sine and cosine of a geographic angle by SinCosNear about a fixed middle angle, whose own sine
 * and cosine SinCos gives once.
 */
#include "core/geographic_sincos.h"

#include "core/taylor_near_zero.h"
#include "core/trig.h"

namespace zx {

namespace {

struct Middle {
    long double angle, sine, cosine;
};

Middle MiddleOf(long double angle)
{
    Middle middle{angle, 0.0L, 0.0L};
    SinCos(angle, middle.sine, middle.cosine);
    return middle;
}

} // namespace

void SinCosOfLatitude(long double latitude, long double& sine, long double& cosine)
{
    // Static, so SinCos of the middle runs on the first call only; later calls take the stored
    // values.
    static const Middle middle = MiddleOf(0.8683L);  // about 49°45′
    SinCosNear(latitude, middle.angle, middle.sine, middle.cosine, sine, cosine);
}

void SinCosOfLongitude(long double longitude, long double& sine, long double& cosine)
{
    static const Middle middle = MiddleOf(0.27L);  // about 15°28′
    SinCosNear(longitude, middle.angle, middle.sine, middle.cosine, sine, cosine);
}

} // namespace zx
