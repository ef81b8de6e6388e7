/*
 * Turns an S-JTSK pointer position into two status-bar texts, one for the chosen plane system and
 * one for the chosen datum, and records the point and its latitude and longitude texts in the PC
 * record. Conversions run only as far as the choice needs them: the S-42 Gauss–Krüger step feeds
 * both the S-42 plane and the Krasovsky datum, while WGS84 and ETRS89 come from a single call that
 * always runs. The boundary test runs with the online test switched off by OfflineRepublicTest for
 * that call alone, and its result decides which texts are replaced by the outside notice.
 */
#include "maps/cursor_readout.h"

#include "core/ellipsoid.h"
#include "core/angle_text.h"
#include "core/gauss_kruger.h"
#include "core/jtsk_to_wgs84.h"
#include "core/krovak.h"
#include "core/number_text.h"
#include "core/republic_test.h"
#include "core/s42_plane.h"
#include "core/settings.h"
#include "core/transverse_mercator.h"

#include <cmath>
#include <numbers>

namespace zx {

namespace {

// The two outside texts differ only in leading spaces; the longer one serves the user map's
// geographic line.
constexpr const char* kOutside = "   mimo území ČR";
constexpr const char* kOutsideGeoUserMap = "     mimo území ČR";
constexpr const char* kIndent = "        ";  // the transformation map's texts

std::string F92(long double v)
{
    return FormatFixed(v, 9, 2);
}

// Restores the online boundary test when the read-out ends.
class OfflineRepublicTest {
public:
    // Saves the global flag and clears it. The destructor puts the saved value back on any exit
    // from the scope, and copying is deleted so the value is restored exactly once.
    OfflineRepublicTest() : saved_(flags.RepublicTestOnline) { flags.RepublicTestOnline = false; }
    ~OfflineRepublicTest() { flags.RepublicTestOnline = saved_; }
    OfflineRepublicTest(const OfflineRepublicTest&) = delete;
    OfflineRepublicTest& operator=(const OfflineRepublicTest&) = delete;

private:
    bool saved_;
};

} // namespace

CursorReadout ReadCursorPosition(long double x, long double y, ReadoutChoice choice, bool userMap, PC& pointer)
{
    pointer.X = x;
    pointer.Y = y;
    long double s42First = 0.0L, s42Second = 0.0L, strip = 0.0L, krasLat = 0.0L, krasLon = 0.0L;
    // Krasovsky latitude and longitude come out in radians and are turned into degrees below. The
    // strip number is kept for the S-42 text.
    if (choice.datum == 4 || choice.plane == 2) {
        JtskToS42Gk(s42First, s42Second, x, y);
        long double scale = 0.0L, convergence = 0.0L;
        GkToKrasovskyGeo(strip, krasLat, krasLon, s42First, s42Second, scale, convergence);
        krasLat *= kRadToDeg;
        krasLon *= kRadToDeg;
    }
    long double besselLat = 0.0L, besselLon = 0.0L;
    if (choice.datum == 3)
        JtskToBesselGreenwichDeg(besselLat, besselLon, x, y);
    // Computed for every choice, because WGS84 is the fallback latitude and longitude and the UTM
    // texts read either WGS84 or ETRS89.
    const JtskOnWgs84 g = JtskToWgs84(x, y, settings.DefaultHeight);
    const long double etrsLat = g.etrs89Latitude, etrsLon = g.etrs89Longitude;
    const long double wgsLat = g.wgs84Latitude, wgsLon = g.wgs84Longitude;

    std::string utm;
    if (choice.plane == 3 || choice.plane == 4) {
        const bool wgs = choice.plane == 3;
        long double easting = 0.0L, northing = 0.0L;
        std::string zone;
        GeographicToTransverseMercator(1, 0, easting, wgs ? wgsLat : etrsLat, wgs ? wgsLon : etrsLon, northing, zone);
        if (userMap)
            utm = "UTM: Y=" + F92(easting) + "    X=" + F92(northing) + " " + zone;
        else
            utm = std::string(kIndent) + (wgs ? "UTM-WGS84:  Y= " : "UTM-ETRS:  Y= ") + F92(easting) + "    X= " +
                  F92(northing) + "  " + zone;
    }

    // Datum 1, and any value outside 1..4, keeps WGS84.
    long double lat = wgsLat, lon = wgsLon;
    if (choice.datum == 2) {
        lat = etrsLat;
        lon = etrsLon;
    } else if (choice.datum == 3) {
        lat = besselLat;
        lon = besselLon;
    } else if (choice.datum == 4) {
        lat = krasLat;
        lon = krasLon;
    }
    pointer.LatText = DegToDmsString(lat);
    pointer.LonText = DegToDmsString(lon);
    const std::string both = pointer.LatText + "   " + pointer.LonText;

    bool inside = false;
    {
        const OfflineRepublicTest offline;
        inside = IsPointInRepublic(x, y);
    }

    CursorReadout r;
    switch (choice.plane) {
    case 2: {
        // The strip number is rounded to the nearest whole number for the zone text.
        const std::string zone = std::to_string(static_cast<long long>(std::nearbyint(strip)));
        r.planeText = userMap ? "S-42: Y=" + F92(s42First) + "  X=" + F92(s42Second) + "  P " + zone
                              : std::string(kIndent) + "S-42:  Y= " + F92(s42First) + "    X= " + F92(s42Second) +
                                    "  Pás " + zone;
        break;
    }
    case 3:
    case 4:
        r.planeText = utm;
        break;
    default:
        r.planeText = (userMap ? " S-JTSK:  Y= " : std::string(kIndent) + "S-JTSK:  Y= ") + F92(y) + "    X= " + F92(x);
        break;
    }
    static constexpr const char* kUserDatum[] = {" WGS84: ", " ETRS-89: ", " Bessel: ", " Kras: "};
    static constexpr const char* kTransDatum[] = {"WGS84: ", "ETRS-89: ", "Bessel: ", "Krasovskij: "};
    // A datum outside 1..4 labels the line WGS84, which matches the WGS84 values picked for it
    // above.
    const int d = choice.datum >= 1 && choice.datum <= 4 ? choice.datum - 1 : 0;
    r.geoText = userMap ? kUserDatum[d] + both : std::string(kIndent) + kTransDatum[d] + both;
    // Outside the republic, the UTM plane texts and the lines for datums 1 and 2 stay. Every other
    // plane text and every other datum value, including ones outside 1..4, gives way to the
    // notice.
    if (!inside) {
        if (choice.plane != 3 && choice.plane != 4)
            r.planeText = kOutside;
        if (choice.datum != 1 && choice.datum != 2)
            r.geoText = userMap ? kOutsideGeoUserMap : kOutside;
    }
    return r;
}

} // namespace zx
