/*
 * Checks the time-dependent Helmert steps between ETRS89 and WGS84 against reference rows, worked
 * plate-motion offsets and their own parameters, then the entry functions that take their epoch
 * from the shared settings. Offsets are measured in metres on a sphere through the local helpers
 * below. The settings fixture restores a default Settings after each test, so epochs set in one
 * test never reach another.
 */
#include "core/ellipsoid.h"
#include "core/epoch_transform.h"
#include "core/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace zx {
namespace {

// Mean Earth radius used as a sphere: it turns small angle differences into metres, well within
// the millimetre tolerances used here.
constexpr long double kMetresPerRadian = 6371000.0L;

long double NorthMetres(long double lat, long double lat0) { return (lat - lat0) * kMetresPerRadian; }
// East distance shrinks with the cosine of the latitude: at 50° one microradian of longitude is
// 6.371 m × 0.643 ≈ 4.1 m.
long double EastMetres(long double lon, long double lon0, long double lat0)
{
    return (lon - lon0) * kMetresPerRadian * std::cos(lat0);
}

TEST(EpochTransform, AgreesWithProjTimeDependentHelmert)
{
    // If the file cannot be opened, getline fails at once and only the row count below catches it.
    std::ifstream in(ZX_TEST_DATA_DIR "/epoch_reference.txt");
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream f(line);
        std::string direction;
        long double lat, lon, h, t, latRef, lonRef, hRef;
        ASSERT_TRUE(f >> direction >> lat >> lon >> h >> t >> latRef >> lonRef >> hRef) << line;
        long double la, lo, hh;
        // Any direction word other than this one runs the WGS84-to-ETRS89 step.
        if (direction == "Etrs89ToWgs84AtEpoch")
            Etrs89ToWgs84AtEpoch(la, lo, hh, lat * kDegToRad, lon * kDegToRad, h, t);
        else
            Wgs84ToEtrs89AtEpoch(la, lo, hh, lat * kDegToRad, lon * kDegToRad, h, t);
        EXPECT_NEAR(NorthMetres(la, latRef * kDegToRad), 0, 1e-4) << line;
        // The longitude error is scaled by the input latitude; at these offsets that differs from
        // the reference latitude far below 0.1 mm.
        EXPECT_NEAR(EastMetres(lo, lonRef * kDegToRad, lat * kDegToRad), 0, 1e-4) << line;
        EXPECT_NEAR(hh - hRef, 0, 1e-4) << line;
        ++rows;
    }
    // Twenty-four rows pins the file's size, so a truncated or unreadable reference fails here.
    EXPECT_EQ(rows, 24);
}

// How far an ETRS89 point at 50° N, 15° E, 300 m lies in WGS84 at epoch t.
TEST(EpochTransform, PlateMotionAtWorkedEpochs)
{
    const struct {
        long double epoch, northM, eastM;
    } cases[] = {
        {1989.0L, 0.08L, -0.035L},  // rotations zero: the translations alone
        {2007.0L, 0.332L, 0.335L},
        {2020.0L, 0.513L, 0.602L},
    };
    for (const auto& c : cases) {
        long double la, lo, hh;
        Etrs89ToWgs84AtEpoch(la, lo, hh, 50 * kDegToRad, 15 * kDegToRad, 300, c.epoch);
        EXPECT_NEAR(NorthMetres(la, 50 * kDegToRad), c.northM, 0.005) << static_cast<double>(c.epoch);
        EXPECT_NEAR(EastMetres(lo, 15 * kDegToRad, 50 * kDegToRad), c.eastM, 0.005) << static_cast<double>(c.epoch);
        // Heights stay within 1 cm at every listed epoch, while the plane offset grows to about
        // 0.79 m by 2020.
        EXPECT_LT(std::fabs(hh - 300), 0.01);

        // The backward step carries exactly opposite parameters.
        Wgs84ToEtrs89AtEpoch(la, lo, hh, la, lo, hh, c.epoch);
        // The outputs were passed back as inputs, so the step must work in place; the point
        // returns within 0.01 mm.
        EXPECT_NEAR(NorthMetres(la, 50 * kDegToRad), 0, 1e-5);
        EXPECT_NEAR(EastMetres(lo, 15 * kDegToRad, 50 * kDegToRad), 0, 1e-5);
        EXPECT_NEAR(hh, 300, 1e-5);
    }
}

TEST(EpochTransform, RotationsGrowFromEpoch1989)
{
    // At the reference epoch the rotations vanish and the scale factor m is exactly 1.
    const HelmertParams at1989 = HelmertEtrf2000ToItrf2000(1989.0L);
    EXPECT_NEAR(at1989.rx, 0, 1e-20L);
    EXPECT_NEAR(at1989.ry, 0, 1e-20L);
    EXPECT_NEAR(at1989.rz, 0, 1e-20L);
    EXPECT_EQ(at1989.m, 1);
    // 2007: 1.458, 8.82, -14.256 mas.
    const long double mas = kDegToRad / 3600.0L / 1000.0L;
    const HelmertParams at2007 = HelmertEtrf2000ToItrf2000(2007.0L);
    EXPECT_NEAR(at2007.rx / mas, 1.458L, 1e-12L);
    EXPECT_NEAR(at2007.ry / mas, 8.82L, 1e-12L);
    EXPECT_NEAR(at2007.rz / mas, -14.256L, 1e-12L);
    const HelmertParams back = HelmertItrf2000ToEtrf2000(2007.0L);
    // Exact equality requires the backward rotation and translation to be the bitwise negatives of
    // the forward ones.
    EXPECT_EQ(back.rx, -at2007.rx);
    EXPECT_EQ(back.tz, -at2007.tz);
}

class EpochSettingsTest : public ::testing::Test {
protected:
    // settings is global state; without this reset the epochs set below would remain for later
    // tests.
    void TearDown() override { settings = Settings{}; }
};

// The A entries use the input epoch, the B entries the output epoch, read at
// each call.  A WGS84 point entered and shown again moves by the plate motion
// between the two epochs, about 2.5 cm a year here.
TEST_F(EpochSettingsTest, EntriesReadTheEpochsAtEachCall)
{
    settings.InputEpoch = 2000.0L;
    settings.OutputEpoch = 2010.0L;
    const long double lat = 49.8L * kDegToRad, lon = 15.5L * kDegToRad, h = 400;

    using Entry = void (*)(long double&, long double&, long double&, long double, long double, long double);
    using AtEpoch = void (*)(long double&, long double&, long double&, long double, long double, long double,
                             long double);
    const struct {
        const char* name;
        Entry entry;
        AtEpoch atEpoch;
        long double epoch;
    } cases[] = {
        {"Wgs84ToEtrs89EpochA", Wgs84ToEtrs89EpochA, Wgs84ToEtrs89AtEpoch, 2000.0L},
        {"Wgs84ToEtrs89EpochB", Wgs84ToEtrs89EpochB, Wgs84ToEtrs89AtEpoch, 2010.0L},
        {"Etrs89ToWgs84EpochA", Etrs89ToWgs84EpochA, Etrs89ToWgs84AtEpoch, 2000.0L},
        {"Etrs89ToWgs84EpochB", Etrs89ToWgs84EpochB, Etrs89ToWgs84AtEpoch, 2010.0L},
    };
    long double la, lo, hh, laRef, loRef, hRef;
    for (const auto& c : cases) {
        // Each entry must match its AtEpoch function at the listed epoch bit for bit: A entries at
        // InputEpoch, B entries at OutputEpoch.
        c.entry(la, lo, hh, lat, lon, h);
        c.atEpoch(laRef, loRef, hRef, lat, lon, h, c.epoch);
        EXPECT_EQ(la, laRef) << c.name;
        EXPECT_EQ(lo, loRef) << c.name;
        EXPECT_EQ(hh, hRef) << c.name;
    }

    Wgs84ToEtrs89EpochA(la, lo, hh, lat, lon, h);
    Etrs89ToWgs84EpochB(la, lo, hh, la, lo, hh);
    // Ten years between the epochs at about 2.5 cm a year gives 0.25 m; the tolerance allows 3 cm
    // either way.
    const long double moved = std::hypot(NorthMetres(la, lat), EastMetres(lo, lon, lat));
    EXPECT_NEAR(moved, 0.25, 0.03);

    // A changed setting acts on the next call; equal epochs give the point back.
    settings.OutputEpoch = settings.InputEpoch;
    // Both epochs are now 2000, so the two steps carry opposite parameters and the point returns
    // within 0.01 mm.
    Wgs84ToEtrs89EpochA(la, lo, hh, lat, lon, h);
    Etrs89ToWgs84EpochB(la, lo, hh, la, lo, hh);
    EXPECT_NEAR(NorthMetres(la, lat), 0, 1e-5);
    EXPECT_NEAR(EastMetres(lo, lon, lat), 0, 1e-5);
}

} // namespace
} // namespace zx
