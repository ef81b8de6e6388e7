#pragma once

// The distance of two typed points: the geodesic distance on an ellipsoid and
// the distance of the two points in the S-JTSK plane, from geographic
// coordinates in one of four systems or from S-JTSK coordinates.  Texts are
// read with ParseNumberText; failures come back as the Czech message to show.

#include <string>

namespace zx {

// Systems of the geographic page, in the order of its choices.
enum class TwoPointSystem { Wgs84 = 1, Bessel = 2, Krasovsky = 3, Grs80 = 4 };

// Formats of the geographic page (TwoPointGeoFormat).
inline constexpr int kTwoPointDms = 1;
inline constexpr int kTwoPointDm = 2;
inline constexpr int kTwoPointDecimal = 3;

// The fields of one angle; a format reads only the fields it shows
// (decimal: degrees alone; degrees/minutes: degrees and minutes).
struct AngleFieldTexts {
    std::string degrees;
    std::string minutes;
    std::string seconds;
};

struct GeoPointTexts {
    AngleFieldTexts latitude;
    AngleFieldTexts longitude;
};

struct PlanePointTexts {
    std::string y;
    std::string x;
};

struct TwoPointDistance {
    long double GeodesicDistance = 0.0L;  // metres
    long double PlaneDistance = 0.0L;     // metres
    // S-JTSK of the two points, for the elevation profile between them.
    long double Point1X = 0.0L, Point1Y = 0.0L, Point2X = 0.0L, Point2Y = 0.0L;
};

// Accepted positions: decimal degrees latitude 48.5°..51.2°, longitude
// 12°..19°; S-JTSK Y 400000..950000 m, X 900000..1300000 m; bounds included.
inline constexpr long double kTwoPointMinLatitude = 48.5L;
inline constexpr long double kTwoPointMaxLatitude = 51.2L;
inline constexpr long double kTwoPointMinLongitude = 12.0L;
inline constexpr long double kTwoPointMaxLongitude = 19.0L;

// False with message "Chybné nebo chybějící hodnoty" (a field does not
// parse) or "Hodnoty mimo povolený rozsah" (decimal degrees outside the
// accepted range; degrees and minutes past a pole or the date line, or a
// point the S-JTSK plane has no image of); result is then left as it was.
// A geodesic that does not settle gives GeodesicDistance 9999999 m.
bool ComputeGeographicTwoPointDistance(TwoPointDistance& result, std::string& message, int format,
                                       TwoPointSystem system, const GeoPointTexts& point1,
                                       const GeoPointTexts& point2);

// The same from S-JTSK Y and X; the geodesic distance is taken on Bessel.
bool ComputePlaneTwoPointDistance(TwoPointDistance& result, std::string& message, const PlanePointTexts& point1,
                                  const PlanePointTexts& point2);

// The display: "%10.3f" metres with unit "m", or "%10.6f" kilometres with "km".
void FormatTwoPointDistance(std::string& text, std::string& unit, long double distance, bool metres);

} // namespace zx
