// S-JTSK -> ETRS89 -> WGS84 at the output epoch and WGS84 at the input epoch
// -> ETRS89 -> S-JTSK: the two conversions behind the tools' WGS84 positions.

#include "core/ellipsoid.h"
#include "core/epoch_transform.h"
#include "core/etrs_jtsk.h"
#include "core/jtsk05.h"
#include "core/jtsk_to_wgs84.h"
#include "core/settings.h"
#include "core/wgs84_to_jtsk.h"
#include "tests/support/state_reset.h"

#include <gtest/gtest.h>

#include <vector>

namespace zx {
namespace {

class JtskWgs84Test : public test::StateResetTest<settings, jtskChain> {
protected:
    void SetUp() override
    {
        StateResetTest::SetUp();
        // Epochs far apart, so that a step at the wrong one shows by decimetres.
        settings.InputEpoch = 1995.0L;
        settings.OutputEpoch = 2026.5L;
    }
};

struct JtskCase {
    long double x, y, normalHeight;
    long double etrsLatitude, etrsLongitude, wgsLatitude, wgsLongitude;
};

// Written by the chain JtskToEtrs89Geo + Etrs89ToWgs84EpochB (output epoch
// 2026.5) before the map tools shared this function: Prague, Brno, Ostrava,
// Cheb, České Budějovice, the Jizera mountains at 1200 m, and a point beyond
// the correction grid and the quasigeoid.
const std::vector<JtskCase> kJtskCases = {
    {1043000.0L, 743000.0L, 450L, 50.087346888595L, 14.418593303722L, 50.087352340446L, 14.418603531013L},
    {1160000.0L, 598000.0L, 450L, 49.201998527772L, 16.609098414814L, 49.202003905770L, 16.609108815582L},
    {1101000.0L, 470000.0L, 450L, 49.841060022479L, 18.290262873989L, 49.841065338463L, 18.290273515040L},
    {1040000.0L, 868000.0L, 450L, 49.947869072500L, 12.687266671816L, 49.947874577590L, 12.687276691098L},
    {1168000.0L, 745000.0L, 450L, 48.971226738882L, 14.624321378729L, 48.971232184447L, 14.624331543977L},
    {975000.0L, 680000.0L, 1200L, 50.767782248851L, 15.171846376025L, 50.767787675694L, 15.171856744460L},
    {1500000.0L, 300000.0L, 450L, 46.364788332378L, 20.932807280643L, 46.364793540846L, 20.932817883165L},
};

constexpr long double kDegreeTolerance = 1e-11L;  // about 1 µm

TEST_F(JtskWgs84Test, JtskToWgs84KeepsTheResultsOfTheChain)
{
    for (const JtskCase& c : kJtskCases) {
        const JtskOnWgs84 p = JtskToWgs84(c.x, c.y, c.normalHeight);
        EXPECT_NEAR(p.etrs89Latitude, c.etrsLatitude, kDegreeTolerance) << c.x << " " << c.y;
        EXPECT_NEAR(p.etrs89Longitude, c.etrsLongitude, kDegreeTolerance) << c.x << " " << c.y;
        EXPECT_NEAR(p.wgs84Latitude, c.wgsLatitude, kDegreeTolerance) << c.x << " " << c.y;
        EXPECT_NEAR(p.wgs84Longitude, c.wgsLongitude, kDegreeTolerance) << c.x << " " << c.y;
    }
}

// The inverse chain at the output epoch brings the WGS84 position back to the
// plane point; a height 45 m off (the geoid the caller does not know) moves it
// by a fraction of a millimetre.
TEST_F(JtskWgs84Test, InverseChainAtTheOutputEpochReturnsToThePlanePoint)
{
    for (const JtskCase& c : kJtskCases) {
        const JtskOnWgs84 p = JtskToWgs84(c.x, c.y, c.normalHeight);
        long double latE, lonE, hE, x, y;
        Wgs84ToEtrs89EpochB(latE, lonE, hE, p.wgs84Latitude * kDegToRad, p.wgs84Longitude * kDegToRad,
                            c.normalHeight + 45.0L);
        Etrs89ToJtsk(x, y, latE * kRadToDeg, lonE * kRadToDeg, hE);
        EXPECT_NEAR(x, c.x, 0.001L) << c.x << " " << c.y;
        EXPECT_NEAR(y, c.y, 0.001L) << c.x << " " << c.y;
    }
}

struct Wgs84Case {
    long double latitude, longitude, height;
    long double etrsLatitude, etrsLongitude, x, y;
};

// Written by the chain Wgs84ToEtrs89EpochA + Etrs89ToJtsk (input epoch 1995)
// before the callers shared Wgs84ToJtsk: Prague, Brno, Ostrava at 300 m, Cheb,
// České Budějovice, Sněžka at 1650 m, and a point beyond the correction grid.
const std::vector<Wgs84Case> kWgs84Cases = {
    {50.0875L, 14.4186L, 450L, 50.087498519445L, 14.418598785535L, 1042983.346125L, 742997.311331L},
    {49.2020L, 16.6091L, 450L, 49.201998524231L, 16.609098721260L, 1160000.002249L, 597999.977252L},
    {49.8411L, 18.2903L, 300L, 49.841098528153L, 18.290298664990L, 1100995.950468L, 469997.066120L},
    {49.9479L, 12.6873L, 450L, 49.947898517454L, 12.687298840386L, 1039997.134119L, 867997.198661L},
    {48.9712L, 14.6243L, 450L, 48.971198520439L, 14.624298783285L, 1168002.888522L, 745002.058177L},
    {50.7360L, 15.7397L, 1650L, 50.735998521568L, 15.739698740625L, 983421.835403L, 640658.554970L},
    {46.3648L, 20.9328L, 450L, 46.364798541677L, 20.932798612943L, 1499998.831724L, 300000.607999L},
};

TEST_F(JtskWgs84Test, Wgs84ToJtskKeepsTheResultsOfTheChain)
{
    for (const Wgs84Case& c : kWgs84Cases) {
        const Wgs84OnJtsk p = Wgs84ToJtsk(c.latitude, c.longitude, c.height);
        EXPECT_NEAR(p.etrs89Latitude, c.etrsLatitude, kDegreeTolerance) << c.latitude << " " << c.longitude;
        EXPECT_NEAR(p.etrs89Longitude, c.etrsLongitude, kDegreeTolerance) << c.latitude << " " << c.longitude;
        EXPECT_NEAR(p.x, c.x, 1e-5L) << c.latitude << " " << c.longitude;
        EXPECT_NEAR(p.y, c.y, 1e-5L) << c.latitude << " " << c.longitude;
    }
}

// With both epochs the same, S-JTSK -> WGS84 and back returns to the plane
// point (the WGS84 height taken 45 m above the normal one, as above).
TEST_F(JtskWgs84Test, Wgs84ToJtskIsTheInverseOfJtskToWgs84AtOneEpoch)
{
    settings.InputEpoch = settings.OutputEpoch;
    for (const JtskCase& c : kJtskCases) {
        const JtskOnWgs84 w = JtskToWgs84(c.x, c.y, c.normalHeight);
        const Wgs84OnJtsk back = Wgs84ToJtsk(w.wgs84Latitude, w.wgs84Longitude, c.normalHeight + 45.0L);
        EXPECT_NEAR(back.x, c.x, 0.001L) << c.x << " " << c.y;
        EXPECT_NEAR(back.y, c.y, 0.001L) << c.x << " " << c.y;
        EXPECT_NEAR(back.etrs89Latitude, w.etrs89Latitude, 1e-8L);
        EXPECT_NEAR(back.etrs89Longitude, w.etrs89Longitude, 1e-8L);
    }
}

} // namespace
} // namespace zx
