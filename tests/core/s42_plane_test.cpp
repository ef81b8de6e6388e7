// The S-42 <-> S-JTSK conversions by the method of settings.S42Method, run
// through the S-JTSK chain.

#include "core/ellipsoid.h"
#include "core/gauss_kruger.h"
#include "core/s42_plane.h"
#include "core/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace zx {
namespace {

class S42PlaneTest : public ::testing::Test {
protected:
    void SetUp() override { settings = Settings{}; }
    void TearDown() override { settings = Settings{}; }
};

// S-JTSK points over the republic and one beyond its northern border.
const std::vector<std::pair<long double, long double>> kJtskPoints = {
    {1058219.6L, 703105.7L}, {1200000, 850000}, {1150000, 517000}, {1000000, 600000}, {950000, 480000},
};

TEST_F(S42PlaneTest, EachMethodReturnsToItsPoint)
{
    struct Method {
        int value;
        long double tolerance;  // metres
    };
    // The planar method's backward polynomial is first-order only: about a centimetre.
    for (const Method m : {Method{5, 0.01L}, Method{0, 0.01L}, Method{1, 0.02L}}) {
        settings.S42Method = m.value;
        for (const auto& [x, y] : kJtskPoints) {
            long double gkX, gkY, x2, y2;
            JtskToS42Gk(gkX, gkY, x, y);
            EXPECT_GT(gkY, 3000000) << m.value;  // zone 3 or 4 in the millions
            EXPECT_LT(gkY, 5000000) << m.value;
            S42GkToJtsk(x2, y2, gkX, gkY);
            EXPECT_NEAR(x2, x, m.tolerance) << m.value << " " << static_cast<double>(x);
            EXPECT_NEAR(y2, y, m.tolerance) << m.value << " " << static_cast<double>(y);
        }
    }
}

TEST_F(S42PlaneTest, MethodsAgreeWithinAFewMetres)
{
    // Three realisations of one relation: a wrong Ferro, axis or unit would show as kilometres.
    for (const auto& [x, y] : kJtskPoints) {
        long double gk[3][2];
        const int methods[] = {5, 0, 1};
        for (int i = 0; i < 3; ++i) {
            settings.S42Method = methods[i];
            JtskToS42Gk(gk[i][0], gk[i][1], x, y);
        }
        for (int i = 1; i < 3; ++i) {
            EXPECT_LT(std::hypot(gk[i][0] - gk[0][0], gk[i][1] - gk[0][1]), 6) << methods[i];
        }
    }
}

TEST_F(S42PlaneTest, GeographicInputMatchesThePlaneInput)
{
    // The planar method passes the plane again: the Gauss–Krüger series' millimetres.
    for (const auto& [method, tolerance] : {std::pair{5, 1e-4L}, {0, 1e-4L}, {1, 0.01L}}) {
        settings.S42Method = method;
        for (const auto& [x, y] : kJtskPoints) {
            long double gkX, gkY, zone, lat, lon, scale, convergence;
            JtskToS42Gk(gkX, gkY, x, y);
            GkToKrasovskyGeo(zone, lat, lon, gkX, gkY, scale, convergence);
            long double xPlane, yPlane, xGeo, yGeo;
            S42GkToJtsk(xPlane, yPlane, gkX, gkY);
            S42GeoToJtskByMethod(xGeo, yGeo, lat * kRadToDeg,
                                 lon * kRadToDeg);
            EXPECT_NEAR(xGeo, xPlane, tolerance) << method;
            EXPECT_NEAR(yGeo, yPlane, tolerance) << method;
        }
    }
}

TEST_F(S42PlaneTest, StartedChainGivesTheSamePlaneByEveryMethod)
{
    for (int method : {5, 0, 1}) {
        settings.S42Method = method;
        for (long double height : {450.0L, 900.0L}) {
            settings.DefaultHeight = height;
            for (const auto& [x, y] : kJtskPoints) {
                long double gkX, gkY, startedX, startedY;
                JtskToS42Gk(gkX, gkY, x, y);
                JtskToS42Gk(startedX, startedY, StartJtskToEtrs89(x, y));
                EXPECT_EQ(startedX, gkX) << method << " " << double(x);
                EXPECT_EQ(startedY, gkY) << method << " " << double(x);
            }
        }
    }
}

TEST_F(S42PlaneTest, SettingsThatSteerTheMethods)
{
    const long double x = 1058219.6L, y = 703105.7L;
    long double gkX, gkY, ref[2];
    // Any other method number is the default 5.
    settings.S42Method = 5;
    JtskToS42Gk(ref[0], ref[1], x, y);
    settings.S42Method = 3;
    JtskToS42Gk(gkX, gkY, x, y);
    EXPECT_EQ(gkX, ref[0]);
    EXPECT_EQ(gkY, ref[1]);

    // Method 0 follows the Ferro setting: 0.0000735° is about 5 m of longitude.
    settings.S42Method = 0;
    JtskToS42Gk(ref[0], ref[1], x, y);
    settings.FerroLongitude = 17.6665931667L;
    JtskToS42Gk(gkX, gkY, x, y);
    EXPECT_NEAR(std::hypot(gkX - ref[0], gkY - ref[1]), 5.3L, 0.3L);
}

} // namespace
} // namespace zx
