/*
 * Converts a point's position between WGS84 and S-JTSK and writes the results, with their angle
 * and number texts, into a JTSKUser record. The WGS84 direction goes through Wgs84ToJtsk at the
 * fixed file-point height, so Wgs84ToJtskPosition and PlaceFromWgs84 give the same X and Y for the
 * same degrees. The S-JTSK direction goes first to ETRS89 and then to WGS84, using the settings'
 * default height where none is given.
 */
#include "mapdata/point_positions.h"

#include "core/angle_text.h"
#include "core/ellipsoid.h"
#include "core/epoch_transform.h"
#include "core/etrs_jtsk.h"
#include "core/jtsk_to_wgs84.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/wgs84_to_jtsk.h"

namespace zx {

namespace {

// The ellipsoidal height a file point is taken at: it has no reliable one.
constexpr long double kFilePointHeight = 450.0L;


} // namespace

void Wgs84ToJtskPosition(long double latitude, long double longitude, long double& x, long double& y)
{
    const Wgs84OnJtsk p = Wgs84ToJtsk(latitude, longitude, kFilePointHeight);
    x = p.x;
    y = p.y;
}

void PlaceFromWgs84(JTSKUser& point, long double latitude, long double longitude, int decimals)
{
    const Wgs84OnJtsk p = Wgs84ToJtsk(latitude, longitude, kFilePointHeight);
    point.Latitude = latitude;
    point.Longitude = longitude;
    point.X = p.x;
    point.Y = p.y;
    point.LatitudeText = DegToDmsString(latitude);
    point.LongitudeText = DegToDmsString(longitude);
    point.EtrsLatitudeText = DegToDmsString(p.etrs89Latitude);
    point.EtrsLongitudeText = DegToDmsString(p.etrs89Longitude);
    // Three decimals get a field one character wider, 10 instead of 9, so the integer part keeps
    // six characters in both.
    const int width = decimals == 3 ? 10 : 9;
    point.YText = FormatFixed(p.y, width, decimals);
    point.XText = FormatFixed(p.x, width, decimals);
}

void PlaceFromJtsk(JTSKUser& point, long double x, long double y, long double normalHeight)
{
    long double latE = 0.0L, lonE = 0.0L, hE = 0.0L;
    JtskBpvToEtrs89(latE, lonE, hE, x, y, normalHeight == 0.0L ? settings.DefaultHeight : normalHeight);
    long double lat = 0.0L, lon = 0.0L, h = 0.0L;
    // JtskBpvToEtrs89 gives degrees, while the epoch step takes and returns radians. The inputs
    // are converted here and the outputs converted back below, and the ETRS89 texts use the degree
    // values directly.
    Etrs89ToWgs84EpochB(lat, lon, h, latE * kDegToRad, lonE * kDegToRad, hE);
    point.X = x;
    point.Y = y;
    point.XText = FormatFixed(x, 10, 3);
    point.YText = FormatFixed(y, 10, 3);
    point.Latitude = lat * kRadToDeg;
    point.Longitude = lon * kRadToDeg;
    point.LatitudeText = DegToDmsString(point.Latitude);
    point.LongitudeText = DegToDmsString(point.Longitude);
    point.EtrsLatitudeText = DegToDmsString(latE);
    point.EtrsLongitudeText = DegToDmsString(lonE);
}

PendingPoint PendingFromJtsk(long double y, long double x)
{
    // The parameters come y first, but the conversion takes x first.
    const JtskOnWgs84 p = JtskToWgs84(x, y, settings.DefaultHeight);
    return {p.wgs84Latitude, p.wgs84Longitude, y, x, p.etrs89Latitude, p.etrs89Longitude};
}

bool InsideRepublicBox(long double latitude, long double longitude)
{
    return longitude >= 12.0L && longitude <= 19.0L && latitude >= 48.5L && latitude <= 51.2L;
}

} // namespace zx
