// S-JTSK -> ETRS89 -> WGS84 at the output epoch, the one conversion behind the
// map tools' WGS84 positions.

#include "core/ellipsoid.h"
#include "core/epoch_transform.h"
#include "core/etrs_jtsk.h"
#include "core/jtsk05.h"
#include "core/jtsk_to_wgs84.h"
#include "core/settings.h"
#include "tests/support/state_reset.h"

#include <gtest/gtest.h>

#include <vector>

namespace zx {
namespace {

class JtskToWgs84Test : public test::StateResetTest<settings, jtskChain> {
protected:
    void SetUp() override
    {
        StateResetTest::SetUp();
        // Epochs far apart, so that a step at the wrong one shows by decimetres.
        settings.InputEpoch = 1995.0L;
        settings.OutputEpoch = 2026.5L;
    }
};

struct Case {
    long double x, y, normalHeight;
    long double etrsLatitude, etrsLongitude, wgsLatitude, wgsLongitude;
};

// Written by the chain JtskToEtrs89Geo + Etrs89ToWgs84EpochB (output epoch
// 2026.5) before the map tools shared this function: Prague, Brno, Ostrava,
// Cheb, České Budějovice, the Jizera mountains at 1200 m, and a point beyond
// the correction grid and the quasigeoid.
const std::vector<Case> kCases = {
    {1043000.0L, 743000.0L, 450L, 50.087346888595L, 14.418593303722L, 50.087352340446L, 14.418603531013L},
    {1160000.0L, 598000.0L, 450L, 49.201998527772L, 16.609098414814L, 49.202003905770L, 16.609108815582L},
    {1101000.0L, 470000.0L, 450L, 49.841060022479L, 18.290262873989L, 49.841065338463L, 18.290273515040L},
    {1040000.0L, 868000.0L, 450L, 49.947869072500L, 12.687266671816L, 49.947874577590L, 12.687276691098L},
    {1168000.0L, 745000.0L, 450L, 48.971226738882L, 14.624321378729L, 48.971232184447L, 14.624331543977L},
    {975000.0L, 680000.0L, 1200L, 50.767782248851L, 15.171846376025L, 50.767787675694L, 15.171856744460L},
    {1500000.0L, 300000.0L, 450L, 46.364788332378L, 20.932807280643L, 46.364793540846L, 20.932817883165L},
};

constexpr long double kDegreeTolerance = 1e-11L;  // about 1 µm

TEST_F(JtskToWgs84Test, KeepsTheResultsOfTheChain)
{
    for (const Case& c : kCases) {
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
TEST_F(JtskToWgs84Test, InverseChainAtTheOutputEpochReturnsToThePlanePoint)
{
    for (const Case& c : kCases) {
        const JtskOnWgs84 p = JtskToWgs84(c.x, c.y, c.normalHeight);
        long double latE, lonE, hE, x, y;
        Wgs84ToEtrs89EpochB(latE, lonE, hE, p.wgs84Latitude * kDegToRad, p.wgs84Longitude * kDegToRad,
                            c.normalHeight + 45.0L);
        Etrs89ToJtsk(x, y, latE * kRadToDeg, lonE * kRadToDeg, hE);
        EXPECT_NEAR(x, c.x, 0.001L) << c.x << " " << c.y;
        EXPECT_NEAR(y, c.y, 0.001L) << c.x << " " << c.y;
    }
}

} // namespace
} // namespace zx
