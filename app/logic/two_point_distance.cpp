/*
 * Computes the distance between two typed points in two ways: the geodesic distance from
 * VincentyDistance on an ellipsoid, and the straight-line distance of the points' S-JTSK images.
 * Geographic input is parsed, range-checked and then projected into S-JTSK according to its
 * system. Plane input is parsed, range-checked and then projected back to Bessel latitude and
 * longitude for the geodesic. Both paths build a local TwoPointDistance and copy it into result
 * only at the end, so any failure leaves result as it was and sets message, while success clears
 * message.
 */
#include "app/logic/two_point_distance.h"

#include "core/ellipsoid.h"
#include "core/epoch_transform.h"
#include "core/etrs_jtsk.h"
#include "core/krovak.h"
#include "core/number_text.h"
#include "core/s42_plane.h"
#include "core/settings.h"
#include "core/vincenty_distance.h"

#include <cmath>

namespace zx {

namespace {

constexpr const char* kParseMessage = "Chybné nebo chybějící hodnoty";
constexpr const char* kRangeMessage = "Hodnoty mimo povolený rozsah";

// S-JTSK bounds in metres, inclusive, checked for both points before any inverse projection.
constexpr long double kMinJtskY = 400000.0L, kMaxJtskY = 950000.0L;
constexpr long double kMinJtskX = 900000.0L, kMaxJtskX = 1300000.0L;

struct GeoPoint {
    long double latitude = 0.0L;
    long double longitude = 0.0L;
};

bool ParseField(const std::string& text, long double& value)
{
    int code = 0;
    ParseNumberText(text, value, code);
    return code == 0;
}

// The format decides which fields are read: decimal reads degrees only, degrees/minutes adds
// minutes, and DMS adds seconds. Fields that are not read stay 0. Example: 49, 30, 36 in DMS gives
// 49 + 30/60 + 36/3600 = 49.51.
bool ReadAngle(const AngleFieldTexts& fields, int format, long double& angle)
{
    long double degrees = 0.0L, minutes = 0.0L, seconds = 0.0L;
    if (!ParseField(fields.degrees, degrees))
        return false;
    if (format != kTwoPointDecimal && !ParseField(fields.minutes, minutes))
        return false;
    if (format == kTwoPointDms && !ParseField(fields.seconds, seconds))
        return false;
    angle = degrees + minutes / 60.0L + seconds / 3600.0L;
    return true;
}

bool ReadGeoPoint(const GeoPointTexts& texts, int format, GeoPoint& point)
{
    return ReadAngle(texts.latitude, format, point.latitude) && ReadAngle(texts.longitude, format, point.longitude);
}

bool InGeographicRange(const GeoPoint& p)
{
    return p.latitude >= kTwoPointMinLatitude && p.latitude <= kTwoPointMaxLatitude &&
           p.longitude >= kTwoPointMinLongitude && p.longitude <= kTwoPointMaxLongitude;
}

// Degrees (and minutes) are not held to the republic, but a latitude past a
// pole or a longitude past the date line is no position at all: computed, it
// would give a distance that only looks like one.
bool OnTheGlobe(const GeoPoint& p)
{
    return std::fabs(p.latitude) <= 90.0L && std::fabs(p.longitude) <= 180.0L;
}

// Numbers of VincentyDistance: 1 GRS80, 2 WGS84, 3 Bessel, 4 Krasovskij.
int GeodesicEllipsoid(TwoPointSystem system)
{
    switch (system) {
    case TwoPointSystem::Wgs84: return 2;
    case TwoPointSystem::Bessel: return 3;
    case TwoPointSystem::Krasovsky: return 4;
    case TwoPointSystem::Grs80: return 1;
    }
    // A value outside the enumeration reaches this line and gives 0, a number the list above does
    // not name.
    return 0;
}

// Each system takes its own route into S-JTSK, with settings.DefaultHeight as the height because
// the texts carry none. WGS84 is first moved to ETRS89 in radians and then passed on in degrees.
// GRS80 input goes straight in as ETRS89. Bessel needs radians, with the longitude shifted by
// Jtsk05FerroLongitude. Krasovskij goes through the S-42 routine in degrees.
void ToJtsk(long double& x, long double& y, TwoPointSystem system, const GeoPoint& p)
{
    const long double h = settings.DefaultHeight;
    switch (system) {
    case TwoPointSystem::Wgs84: {
        long double lat, lon, height;
        Wgs84ToEtrs89EpochA(lat, lon, height, ToRadians(p.latitude), ToRadians(p.longitude), h);
        Etrs89ToJtsk(x, y, lat * kRadToDeg, lon * kRadToDeg, h);
        return;
    }
    case TwoPointSystem::Grs80:
        Etrs89ToJtsk(x, y, p.latitude, p.longitude, h);
        return;
    case TwoPointSystem::Bessel:
        BesselToJtskJ05(x, y, ToRadians(p.latitude), ToRadians(p.longitude + Jtsk05FerroLongitude));
        return;
    case TwoPointSystem::Krasovsky:
        S42GeoToJtskByMethod(x, y, p.latitude, p.longitude);
        return;
    }
}

// Plain Euclidean distance in the projection plane: points 3000 m apart in Y and 4000 m apart in X
// give 5000 m.
long double PlaneDistanceOf(long double x1, long double y1, long double x2, long double y2)
{
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

bool InJtskRange(long double x, long double y)
{
    return x >= kMinJtskX && x <= kMaxJtskX && y >= kMinJtskY && y <= kMaxJtskY;
}

} // namespace

// The steps run in this order: parse both points, check their range, compute the geodesic, project
// both points, then reject a plane distance that is not finite.
bool ComputeGeographicTwoPointDistance(TwoPointDistance& result, std::string& message, int format,
                                       TwoPointSystem system, const GeoPointTexts& point1,
                                       const GeoPointTexts& point2)
{
    GeoPoint p1, p2;
    if (!ReadGeoPoint(point1, format, p1) || !ReadGeoPoint(point2, format, p2)) {
        message = kParseMessage;
        return false;
    }
    // Only decimal degrees are held to the republic's box. Degrees with minutes only have to lie
    // on the globe, so latitude 47 fails in decimal format but passes in DM format.
    const bool inRange = format == kTwoPointDecimal ? InGeographicRange(p1) && InGeographicRange(p2)
                                                    : OnTheGlobe(p1) && OnTheGlobe(p2);
    if (!inRange) {
        message = kRangeMessage;
        return false;
    }
    TwoPointDistance r;
    // A geodesic that does not settle (nearly antipodal points) leaves
    // kVincentyFailureDistance, which is shown as it is.
    VincentyDistance(GeodesicEllipsoid(system), r.GeodesicDistance, p1.latitude, p1.longitude, p2.latitude,
                     p2.longitude);
    ToJtsk(r.Point1X, r.Point1Y, system, p1);
    ToJtsk(r.Point2X, r.Point2Y, system, p2);
    r.PlaneDistance = PlaneDistanceOf(r.Point1X, r.Point1Y, r.Point2X, r.Point2Y);
    // The Křovák cone has no image of some far points (a pole on Bessel).
    if (!std::isfinite(r.PlaneDistance)) {
        message = kRangeMessage;
        return false;
    }
    result = r;
    message.clear();
    return true;
}

// Each point is parsed Y first, then X, and the first field that fails stops the parse.
bool ComputePlaneTwoPointDistance(TwoPointDistance& result, std::string& message, const PlanePointTexts& point1,
                                  const PlanePointTexts& point2)
{
    TwoPointDistance r;
    if (!ParseField(point1.y, r.Point1Y) || !ParseField(point1.x, r.Point1X) || !ParseField(point2.y, r.Point2Y) ||
        !ParseField(point2.x, r.Point2X)) {
        message = kParseMessage;
        return false;
    }
    if (!InJtskRange(r.Point1X, r.Point1Y) || !InJtskRange(r.Point2X, r.Point2Y)) {
        message = kRangeMessage;
        return false;
    }
    GeoPoint p1, p2;
    JtskToBesselGreenwichDeg(p1.latitude, p1.longitude, r.Point1X, r.Point1Y);
    JtskToBesselGreenwichDeg(p2.latitude, p2.longitude, r.Point2X, r.Point2Y);
    // A point inside the S-JTSK rectangle can still fall outside the latitude/longitude box after
    // inverse projection, so the box is checked as well.
    if (!InGeographicRange(p1) || !InGeographicRange(p2)) {
        message = kRangeMessage;
        return false;
    }
    // Ellipsoid 3 is Bessel, the ellipsoid the S-JTSK coordinates were just converted onto.
    VincentyDistance(3, r.GeodesicDistance, p1.latitude, p1.longitude, p2.latitude, p2.longitude);
    r.PlaneDistance = PlaneDistanceOf(r.Point1X, r.Point1Y, r.Point2X, r.Point2Y);
    result = r;
    message.clear();
    return true;
}

// Example: 1234.5 m with metres false becomes 1.2345 km, written with six decimals as 1.234500 in
// a field ten characters wide.
void FormatTwoPointDistance(std::string& text, std::string& unit, long double distance, bool metres)
{
    if (metres) {
        text = FormatFixed(distance, 10, 3);
        unit = "m";
    } else {
        text = FormatFixed(distance * 0.001L, 10, 6);
        unit = "km";
    }
}

} // namespace zx
