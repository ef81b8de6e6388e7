// The same points typed through every input system must reach the same
// S-JTSK point: each system's results of one conversion, typed back through
// that system's entry, return to the S-JTSK pair they came from (to 1 mm, or
// to the precision of a grid reference), with input and output epochs equal.

#include "core/input_kinds.h"
#include "core/republic_boundary.h"
#include "core/point_in_polygon.h"

#include "tests/core/conversion_fixture.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace zx::test {
namespace {

// Points of a 9 × 9 grid over the republic's extent that lie inside its inner boundary.
std::vector<JtskPoint> PointsOverTheRepublic()
{
    std::vector<PolygonEdge> edges;
    const RepublicBoundary& ring = RepublicInnerBoundary();
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const BoundaryVertex& p = ring[k];
        const BoundaryVertex& q = ring[(k + 1) % ring.size()];
        edges.push_back({p.X, p.Y, q.X, q.Y});
    }
    std::vector<JtskPoint> points;
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
            // Odd metres and decimals so that no point sits on a grid line of any system.
            const long double X = 945123.4567L + i * 34321.123L;
            const long double Y = 440987.6543L + j * 57123.321L;
            if (PointInPolygon(static_cast<int>(edges.size()), edges, false, X, Y, 300000))
                points.push_back({X, Y});
        }
    return points;
}

// What one S-JTSK conversion gave, to be typed back.
struct Results {
    long double jtskX, jtskY, wgsLat, wgsLon, etrsLat, etrsLon, besselLat, besselLon, krasLat, krasLon;
    long double s42X, s42Y, jtsk05X, jtsk05Y;
    long double utmEast, utmNorth, laeaEast, laeaNorth, lccEast, lccNorth, tmNorth, tmEast;
    std::string utmZone, tmZone, mgrs1m, georef;
    ArXYZ xyzBessel, xyzKrasovsky, xyzWgs84, xyzGrs80;
};

Results Record(const JtskPoint& p)
{
    const ConversionState& c = conversion;
    return {p.X, p.Y, c.Wgs84Latitude, c.Wgs84Longitude, c.Etrs89Latitude, c.Etrs89Longitude, c.BesselLatitude,
            c.BesselLongitude, c.KrasovskyLatitude, c.KrasovskyLongitude, c.S42X, c.S42Y, c.Jtsk05X, c.Jtsk05Y,
            c.UtmEast, c.UtmNorth, c.EtrsLaeaEast, c.EtrsLaeaNorth, c.EtrsLccEast, c.EtrsLccNorth, c.EtrsTmNorth,
            c.EtrsTmEast, c.UtmZoneText, c.EtrsTmZoneText, c.MgrsTexts[6], c.GeorefTexts[1], c.GeocentricXyz[1],
            c.GeocentricXyz[2], c.GeocentricXyz[3], c.GeocentricXyz[4]};
}

struct System {
    const char* name;
    long double tolerance;  // metres
    // Types the recorded results in and gives the S-JTSK point reached.
    std::function<bool(const Results&, long double& X, long double& Y)> convert;
};

class ConversionConsistency : public ConversionTest {};

TEST_F(ConversionConsistency, EveryInputSystemReachesTheSameJtskPoint)
{
    constexpr long double H = 450;
    SheetListArray sheets;
    auto geographic = [&](int kind, int datum, long double lat, long double lon, long double& X, long double& Y) {
        long double hBessel;
        int code;
        Input(kind, lat, lon);
        return ConvertFromGeographic(datum, false, sheets, lat, lon, H, X, Y, hBessel, code);
    };
    auto geocentric = [&](int ellipsoid, const ArXYZ& xyz, long double& X, long double& Y) {
        Input(kKindXyzWgs84 - 1 + ellipsoid, xyz.X, xyz.Y);
        conversion.CurrentInput.PerSystem = true;
        return ConvertFromXyz(ellipsoid, X, Y, xyz.X, xyz.Y, xyz.Z, sheets);
    };
    // S-42 is reached through ETRS89 with every datum step at DefaultHeight,
    // which the way back takes once as a normal and once as an ellipsoidal
    // height (45 m apart): the round trip itself differs by 2 to 6 mm.
    constexpr long double kS42 = 0.008L;
    const System systems[] = {
        {"WGS84", 0.001L, [&](const Results& r, long double& X, long double& Y) {
             return geographic(kKindGeoWgs84, 1, r.wgsLat, r.wgsLon, X, Y);
         }},
        {"ETRS89", 0.001L, [&](const Results& r, long double& X, long double& Y) {
             return geographic(kKindGeoEtrs89, 4, r.etrsLat, r.etrsLon, X, Y);
         }},
        {"Bessel", 0.001L, [&](const Results& r, long double& X, long double& Y) {
             return geographic(kKindGeoBessel, 2, r.besselLat, r.besselLon, X, Y);
         }},
        {"S-42 geographic", kS42, [&](const Results& r, long double& X, long double& Y) {
             return geographic(kKindGeoKrasovsky, 3, r.krasLat, r.krasLon, X, Y);
         }},
        // The negated east/north pair of shapefiles; the point is the one the sheet finder is given.
        {"S-JTSK negated", 0.0L, [&](const Results& r, long double& X, long double& Y) {
             Input(kKindJtsk);
             finderCalls.clear();
             const bool ok = ConvertFromJtsk(true, false, true, -r.jtskY, -r.jtskX, H, H, sheets);
             X = finderCalls.empty() ? 0 : finderCalls.back().X;
             Y = finderCalls.empty() ? 0 : finderCalls.back().Y;
             return ok;
         }},
        {"S-JTSK/05", 0.001L, [&](const Results& r, long double& X, long double& Y) {
             Input(kKindJtsk);
             const bool ok = ConvertFromJtsk(true, false, false, r.jtsk05X, r.jtsk05Y, H, H, sheets);
             X = entryState.JtskFromJtsk05X;
             Y = entryState.JtskFromJtsk05Y;
             return ok && entryState.Jtsk05;
         }},
        {"S-42", kS42, [&](const Results& r, long double& X, long double& Y) {
             Input(kKindS42, r.s42X, r.s42Y);
             return ConvertFromS42(false, X, Y, r.s42X, r.s42Y, H, sheets);
         }},
        {"UTM", 0.001L, [&](const Results& r, long double& X, long double& Y) {
             Input(kKindUtm, r.utmNorth, r.utmEast, r.utmZone);
             return ConvertFromUtm(1, r.utmZone, X, r.utmNorth, r.utmEast, H, Y, sheets);
         }},
        {"ETRS-LAEA", 0.001L, [&](const Results& r, long double& X, long double& Y) {
             Input(kKindEtrsLaea, r.laeaEast, r.laeaNorth);
             return ConvertFromEtrsPlane(1, false, "", r.laeaEast, r.laeaNorth, H, X, Y, sheets);
         }},
        {"ETRS-LCC", 0.001L, [&](const Results& r, long double& X, long double& Y) {
             Input(kKindEtrsLcc, r.lccEast, r.lccNorth);
             return ConvertFromEtrsPlane(2, false, "", r.lccEast, r.lccNorth, H, X, Y, sheets);
         }},
        {"ETRS-TM", 0.001L, [&](const Results& r, long double& X, long double& Y) {
             Input(kKindEtrsTm, r.tmNorth, r.tmEast, r.tmZone);
             return ConvertFromEtrsPlane(3, false, r.tmZone, r.tmNorth, r.tmEast, H, X, Y, sheets);
         }},
        // 1 m digits, truncated: up to 1 m in each grid axis.
        {"MGRS 1 m", 1.5L, [&](const Results& r, long double& X, long double& Y) {
             Input(kKindMgrs, 0, 0, r.mgrs1m);
             return ConvertFromMgrs(r.mgrs1m, X, Y, H, sheets);
         }},
        // 0.001′ truncated: up to 1.9 m of latitude and 1.2 m of longitude.
        {"GEOREF", 2.5L, [&](const Results& r, long double& X, long double& Y) {
             long double lat, lon;
             Input(kKindGeoref, 0, 0, r.georef);
             return ConvertFromGeoref(r.georef, X, Y, H, sheets, lat, lon);
         }},
        {"XYZ WGS84", 0.001L, [&](const Results& r, long double& X, long double& Y) { return geocentric(1, r.xyzWgs84, X, Y); }},
        {"XYZ Bessel", 0.001L, [&](const Results& r, long double& X, long double& Y) { return geocentric(2, r.xyzBessel, X, Y); }},
        {"XYZ Krasovskij", kS42, [&](const Results& r, long double& X, long double& Y) { return geocentric(3, r.xyzKrasovsky, X, Y); }},
        {"XYZ GRS80", 0.001L, [&](const Results& r, long double& X, long double& Y) { return geocentric(4, r.xyzGrs80, X, Y); }},
    };

    const std::vector<JtskPoint> points = PointsOverTheRepublic();
    ASSERT_GE(points.size(), 30u);
    for (const JtskPoint& p : points) {
        SCOPED_TRACE(testing::Message() << "X " << p.X << " Y " << p.Y);
        settings.NormalHeightInput = true;
        Input(kKindJtsk);
        ASSERT_TRUE(ConvertFromJtsk(true, false, false, p.X, p.Y, H, H, sheets));
        const Results r = Record(p);
        for (const System& s : systems) {
            long double X = 0, Y = 0;
            ASSERT_TRUE(s.convert(r, X, Y)) << s.name;
            EXPECT_LE(std::hypot(X - p.X, Y - p.Y), s.tolerance) << s.name << ": " << X - p.X << ", " << Y - p.Y;
        }
    }
}

} // namespace
} // namespace zx::test
