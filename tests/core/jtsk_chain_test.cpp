// S-JTSK/05 steps and the ETRS89 <-> S-JTSK chains in the three
// local-parameter modes.

#include "core/ellipsoid.h"
#include "core/cr2005.h"
#include "core/delta_jtsk05.h"
#include "core/etrs_jtsk.h"
#include "core/jtsk05.h"
#include "core/krovak.h"
#include "core/datum_chains.h"
#include "core/local_param_sets.h"
#include "core/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace zx {
namespace {

constexpr long double kMetresPerDegree = 111000.0L;

class JtskChainTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        settings = Settings{};
        localParams = LocalParamTable{};
        jtskChain = JtskChainState{};
    }
};

// Points over the republic, ETRS89 degrees.
const std::vector<std::pair<long double, long double>> kEtrsPoints = {
    {48.60L, 14.30L}, {48.85L, 16.90L}, {49.20L, 13.10L}, {49.45L, 17.60L}, {49.75L, 15.35L},
    {50.08L, 14.42L}, {50.25L, 12.30L}, {50.60L, 16.10L}, {50.95L, 14.65L}, {49.90L, 18.55L},
};

TEST_F(JtskChainTest, GridStepsInsideTheGridAndOffsetsOutside)
{
    for (int method : {1, 2, 3, 4}) {
        settings.GeoidInterpolation = method;
        // Inside: the grid's correction, a few decimetres at most, and nearly undone going back.
        long double x05, y05, x, y;
        JtskToJtsk05(x05, y05, 1058219.6L, 703105.7L);
        EXPECT_EQ(jtskChain.LastJtsk05X, x05);
        EXPECT_EQ(jtskChain.LastJtsk05Y, y05);
        long double dX, dY;
        DeltaJtsk05Corrections(dX, dY, 1058219.6L, 703105.7L);
        EXPECT_EQ(x05, 1058219.6L + dX + 5000000);
        EXPECT_EQ(y05, 703105.7L + dY + 5000000);
        EXPECT_GT(std::fabs(dX) + std::fabs(dY), 0.001L) << method;
        EXPECT_LT(std::fabs(dX) + std::fabs(dY), 1.0L) << method;
        Jtsk05ToJtsk(x, y, x05, y05);
        EXPECT_NEAR(x, 1058219.6L, 0.0005L) << method;
        EXPECT_NEAR(y, 703105.7L, 0.0005L) << method;

        // Outside (the cell methods answer 0, the spline its no-value): offsets alone.
        JtskToJtsk05(x05, y05, 1500000, 300000);
        EXPECT_EQ(x05, 6500000) << method;
        EXPECT_EQ(y05, 5300000) << method;
        Jtsk05ToJtsk(x, y, 6500000, 5300000);
        EXPECT_EQ(x, 1500000) << method;
        EXPECT_EQ(y, 300000) << method;
    }
    long double x, y;
    Jtsk05ToJtskOffsetOnly(x, y, 6058219.6L, 5703105.7L);
    EXPECT_NEAR(x, 1058219.6L, 1e-9L);
    EXPECT_NEAR(y, 703105.7L, 1e-9L);
}

TEST_F(JtskChainTest, BesselAndJtsk05AreMutualInverses)
{
    for (const auto& [lat, lon] : kEtrsPoints) {
        long double x05, y05, latB, lonB;
        BesselToJtsk05(x05, y05, lat * kDegToRad, lon * kDegToRad);
        EXPECT_GT(x05, 5900000);
        EXPECT_GT(y05, 5400000);
        Jtsk05ToBessel(latB, lonB, x05, y05);
        EXPECT_NEAR((latB - lat) * kMetresPerDegree, 0, 0.0001L);
        EXPECT_NEAR((lonB - lon) * kMetresPerDegree, 0, 0.0001L);
        // S-JTSK/05 sits the polynomial's few centimetres off the pure projection.
        long double x, y;
        BesselToJtskJ05(x, y, lat * kDegToRad, (lon + Jtsk05FerroLongitude) * kDegToRad);
        const long double shift = std::hypot(x05 - 5000000 - x, y05 - 5000000 - y);
        EXPECT_GT(shift, 0.005L);
        EXPECT_LT(shift, 1.0L);
    }
}

// The inverse's sines are those of the position it returns (the longitude
// in radians as the geocentric steps take it from the degrees), also far
// from the republic where the series hand over to the library.
TEST_F(JtskChainTest, Jtsk05ToBesselSinesAreThoseOfItsPosition)
{
    for (const auto& [x05, y05] : std::vector<std::pair<long double, long double>>{
             {6058219.6004L, 5703105.6899L}, {5935000.0L, 5431000.0L}, {6230000.0L, 5905000.0L},
             {5300000.0L, 5100000.0L}, {7500000.0L, 6900000.0L}}) {
        long double lat, lon, latS, lonS;
        GeoSines sines;
        Jtsk05ToBessel(lat, lon, x05, y05);
        Jtsk05ToBessel(latS, lonS, sines, x05, y05);
        EXPECT_EQ(latS, lat);
        EXPECT_EQ(lonS, lon);
        EXPECT_NEAR(sines.sinLat, std::sin(ToRadians(lat)), 3e-19L) << x05 << " " << y05;
        EXPECT_NEAR(sines.cosLat, std::cos(ToRadians(lat)), 3e-19L) << x05 << " " << y05;
        EXPECT_NEAR(sines.sinLon, std::sin(ToRadians(lon)), 2e-19L) << x05 << " " << y05;
        EXPECT_NEAR(sines.cosLon, std::cos(ToRadians(lon)), 2e-19L) << x05 << " " << y05;
    }
}

TEST_F(JtskChainTest, EtrsToJtskAndBackWithinAMillimetre)
{
    for (const auto& [lat, lon] : kEtrsPoints) {
        for (long double H : {200.0L, 450.0L, 1500.0L}) {
            long double hE;
            long double zeta;
            QuasigeoidCR2005(zeta, lat, lon);
            hE = H + zeta;
            long double x, y, lat2, lon2, h2;
            Etrs89ToJtsk(x, y, lat, lon, hE);
            EXPECT_GT(x, 900000);
            EXPECT_LT(x, 1300000);
            JtskToEtrs89Geo(lat2, lon2, h2, x, y, H);
            EXPECT_NEAR((lat2 - lat) * kMetresPerDegree, 0, 0.001L) << static_cast<double>(lat);
            EXPECT_NEAR((lon2 - lon) * kMetresPerDegree * std::cos(lat * kDegToRad), 0, 0.001L) << static_cast<double>(lon);
            // The height as the datum step gives it: the first pass takes the
            // Bessel height through another pair of sets, so only to some centimetres.
            EXPECT_NEAR(h2, hE, 0.1L);

            long double hBpv;
            JtskBpvToEtrs89(lat2, lon2, h2, x, y, H);
            QuasigeoidCR2005(zeta, lat2, lon2);
            EXPECT_EQ(h2, H + zeta);
            long double xb, yb;
            Etrs89ToJtskBpv(xb, yb, hBpv, lat, lon, hE);
            EXPECT_EQ(xb, x);
            EXPECT_EQ(yb, y);
            QuasigeoidCR2005(zeta, lat, lon);
            EXPECT_EQ(hBpv, hE - zeta);
        }
    }
}

TEST_F(JtskChainTest, FirstPassLeavesTheBesselHeightAddend)
{
    long double lat, lon, h, x, y;
    Etrs89ToJtsk(x, y, 50.0L, 15.0L, 450);
    JtskToEtrs89Geo(lat, lon, h, x, y, 400);
    // Bessel lies some decimetres below the normal heights here: a small, negative addend.
    const long double addend = jtskChain.BesselHeightAddend;
    EXPECT_LT(addend, 0);
    EXPECT_GT(addend, -5);
    long double x05, y05, hB;
    JtskToJtsk05(x05, y05, x, y);
    Jtsk05ToEtrs89(hB, x05, y05, 400);
    EXPECT_EQ(hB - 400, addend);
}

TEST_F(JtskChainTest, NoGridDiffersByTheGridCorrection)
{
    for (const auto& [lat, lon] : kEtrsPoints) {
        long double x, y, xn, yn, dX, dY;
        Etrs89ToJtsk(x, y, lat, lon, 450);
        Etrs89ToJtskNoGrid(xn, yn, lat, lon, 450);
        DeltaJtsk05Corrections(dX, dY, xn, yn);
        EXPECT_NEAR(xn - x, dX, 1e-9L);
        EXPECT_NEAR(yn - y, dY, 1e-9L);
        // And the no-grid pair is S-JTSK/05 less its offsets.
        long double x05, y05;
        Etrs89ToJtsk05(x05, y05, lat, lon, 450);
        EXPECT_NEAR(x05 - 5000000, xn, 1e-9L);
        EXPECT_NEAR(y05 - 5000000, yn, 1e-9L);
    }
}

// Local sets as an estimation would give them: near the standard sets, here
// shifted by 0.8 m (S-JTSK) and 0.5 m (S-JTSK/05) along the X axis and back.
LocalParamSet LocalSet(long double rx, long double ry, long double rz, long double m, long double tx, long double ty,
                       long double tz)
{
    const long double second = kDegToRad / 3600;
    LocalParamSet set;
    set.tx = tx;
    set.ty = ty;
    set.tz = tz;
    set.rx = rx * second;
    set.ry = ry * second;
    set.rz = rz * second;
    set.s = m - 1;
    return set;
}

void InstallLocalShifts()
{
    auto& sets = localParams.LocalParamSets;
    sets[kLocalEtrsToJtsk] = LocalSet(4.97311727L, 1.52900087L, 5.24832714L, 0.9999964607L, -572.203L + 0.8L,
                                      -85.328L, -461.934L);
    sets[kLocalJtskToEtrs] = LocalSet(-4.97316164L, -1.52899176L, -5.24836073L, 1.0000035378L, 572.213L - 0.8L,
                                      85.334L, 461.94L);
    sets[kLocalEtrsToJtsk05] = LocalSet(4.97311727L, 1.52900087L, 5.24832714L, 0.9999964607L, -572.203L + 0.5L,
                                        -85.328L, -461.934L);
    sets[kLocalJtsk05ToEtrs] = LocalSet(-4.97316164L, -1.52899176L, -5.24836073L, 1.0000035378L, 572.213L - 0.5L,
                                        85.334L, 461.94L);
}

TEST_F(JtskChainTest, LocalModesFollowTheirSets)
{
    InstallLocalShifts();
    const long double lat = 49.75L, lon = 15.35L, h = 450;

    // Mode 1: the local S-JTSK set straight into the projection, no polynomial, no grid.
    settings.LocalParamMode = 1;
    long double x, y, phiB, lambdaB, hB;
    Etrs89ToJtsk(x, y, lat, lon, h);
    Etrs89ToBesselGeoLocal(1, phiB, lambdaB, hB, ToRadians(lat), ToRadians(lon), h);
    long double xp, yp;
    BesselToJtskJ05(xp, yp, phiB, lambdaB + ToRadians(Jtsk05FerroLongitude));
    EXPECT_EQ(x, xp);
    EXPECT_EQ(y, yp);
    long double xn, yn;
    Etrs89ToJtskNoGrid(xn, yn, lat, lon, h);
    EXPECT_EQ(xn, x);
    EXPECT_EQ(yn, y);

    // Mode 2: the local S-JTSK/05 set, then polynomial and grid as in mode 0.
    settings.LocalParamMode = 2;
    long double x2, y2, x05, y05;
    Etrs89ToJtsk(x2, y2, lat, lon, h);
    Etrs89ToJtsk05(x05, y05, lat, lon, h);
    Etrs89ToBesselGeoLocal(2, phiB, lambdaB, hB, ToRadians(lat), ToRadians(lon), h);
    long double x05p, y05p;
    BesselToJtsk05(x05p, y05p, phiB, lambdaB);
    EXPECT_EQ(x05, x05p);
    EXPECT_EQ(y05, y05p);
    long double xg, yg;
    Jtsk05ToJtsk(xg, yg, x05, y05);
    EXPECT_EQ(x2, xg);
    EXPECT_EQ(y2, yg);

    // Each mode's own backward set returns the point.
    for (int mode : {1, 2}) {
        settings.LocalParamMode = mode;
        long double xm, ym, lat2, lon2, h2;
        Etrs89ToJtsk(xm, ym, lat, lon, h);
        JtskToEtrs89Geo(lat2, lon2, h2, xm, ym, 400);
        EXPECT_NEAR((lat2 - lat) * kMetresPerDegree, 0, 0.001L) << mode;
        EXPECT_NEAR((lon2 - lon) * kMetresPerDegree, 0, 0.001L) << mode;
    }
}

// One started point serves any number of heights, in any order, with the
// very results (and the state left behind) of a conversion from scratch.
TEST_F(JtskChainTest, StartedPointConvertsAsFromScratchAtEveryHeight)
{
    InstallLocalShifts();
    const std::pair<long double, long double> points[] = {{1058219.6L, 703105.7L}, {1150000.0L, 517000.0L}};
    for (int mode : {0, 1, 2}) {
        settings.LocalParamMode = mode;
        for (const auto& [x, y] : points) {
            jtskChain = JtskChainState{};
            const JtskChainStart start = StartJtskToEtrs89(x, y);
            EXPECT_EQ(jtskChain.LastJtsk05X, start.x05);
            EXPECT_EQ(jtskChain.LastJtsk05Y, start.y05);
            long double x05, y05, latB, lonB;
            JtskToJtsk05(x05, y05, x, y);
            Jtsk05ToBessel(latB, lonB, x05, y05);
            EXPECT_EQ(start.x05, x05);
            EXPECT_EQ(start.y05, y05);
            EXPECT_EQ(start.besselLatitude, latB);
            EXPECT_EQ(start.besselLongitude, lonB);
            for (long double height : {450.0L, 180.0L, 1600.0L, 450.0L}) {
                long double lat, lon, h, latS, lonS, hS;
                JtskToEtrs89Geo(lat, lon, h, x, y, height);
                const long double addend = jtskChain.BesselHeightAddend;
                jtskChain.BesselHeightAddend = 0;
                JtskToEtrs89Geo(latS, lonS, hS, start, height);
                EXPECT_EQ(jtskChain.BesselHeightAddend, addend) << mode << " " << double(height);
                EXPECT_EQ(latS, lat) << mode << " " << double(height);
                EXPECT_EQ(lonS, lon) << mode << " " << double(height);
                EXPECT_EQ(hS, h) << mode << " " << double(height);
                JtskBpvToEtrs89(lat, lon, h, x, y, height);
                JtskBpvToEtrs89(latS, lonS, hS, start, height);
                EXPECT_EQ(latS, lat) << mode << " " << double(height);
                EXPECT_EQ(hS, h) << mode << " " << double(height);
            }
        }
    }
}

TEST_F(JtskChainTest, LocalModeStillTakesTheHeightAddendFromTheStandardFirstPass)
{
    long double lat, lon, h;
    JtskToEtrs89Geo(lat, lon, h, 1058219.6L, 703105.7L, 400);
    const long double standardAddend = jtskChain.BesselHeightAddend;
    InstallLocalShifts();
    settings.LocalParamMode = 1;
    jtskChain.BesselHeightAddend = 0;
    JtskToEtrs89Geo(lat, lon, h, 1058219.6L, 703105.7L, 400);
    EXPECT_EQ(jtskChain.BesselHeightAddend, standardAddend);
}

// Where the quasigeoid method cannot serve (here the biquadratic one at the
// grid's northern edge) its no-value used to enter the first pass as a
// height, putting the point some ten metres off.
TEST_F(JtskChainTest, PositionBeyondTheQuasigeoidStaysRight)
{
    const long double x = 950000, y = 480000;
    settings.GeoidInterpolation = 3;
    long double zetaCheck, lat, lon, h;
    JtskToEtrs89Geo(lat, lon, h, x, y, 450);
    QuasigeoidCR2005(zetaCheck, lat, lon);
    ASSERT_EQ(zetaCheck, kGridNoValue);
    // The stand-in difference, not the no-value, makes the height addend (Bessel − Bpv: metres).
    EXPECT_LT(std::fabs(jtskChain.BesselHeightAddend), 10);
    // The bilinear method still has a value here: the positions agree.
    settings.GeoidInterpolation = 2;
    long double latBilinear, lonBilinear;
    JtskToEtrs89Geo(latBilinear, lonBilinear, h, x, y, 450);
    EXPECT_NEAR((lat - latBilinear) * kMetresPerDegree, 0, 0.001L);
    EXPECT_NEAR((lon - lonBilinear) * kMetresPerDegree, 0, 0.001L);
    // And the chain returns to the plane point.
    settings.GeoidInterpolation = 3;
    long double x2, y2;
    Etrs89ToJtsk(x2, y2, lat, lon, 450 + 45);
    EXPECT_NEAR(x2, x, 0.001L);
    EXPECT_NEAR(y2, y, 0.001L);
    // The height keeps the no-value for its callers to see.
    JtskBpvToEtrs89(lat, lon, h, x, y, 450);
    EXPECT_EQ(h, 450 + kGridNoValue);
}

TEST_F(JtskChainTest, DirectWgs84ConversionIsRadiansAndWithinMetres)
{
    long double lat, lon, h, latR, lonR, hR;
    JtskToEtrs89Geo(lat, lon, h, 1058219.6L, 703105.7L, 400);
    JtskToWgs84Geo(latR, lonR, hR, 1058219.6L, 703105.7L, 400);
    // The fixed set is an approximation good to a metre or two; it ignores epochs and grids.
    EXPECT_NEAR((latR / kDegToRad - lat) * kMetresPerDegree, 0, 3);
    EXPECT_NEAR((lonR / kDegToRad - lon) * kMetresPerDegree, 0, 3);
    EXPECT_NEAR(hR, 445, 3);  // the Bessel height taken for 400 m lies near 445 m on GRS80
}

} // namespace
} // namespace zx
