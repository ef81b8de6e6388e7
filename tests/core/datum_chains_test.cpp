#include "core/ellipsoid.h"
#include "core/datum_chains.h"
#include "core/epoch_transform.h"
#include "core/helmert.h"
#include "core/local_param_sets.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace zx {
namespace {

constexpr long double kMetresPerRadian = 6371000.0L;  // for differences of a few millimetres

using ChainFn = void (*)(long double&, long double&, long double&, long double, long double, long double);

struct ChainInfo {
    ChainFn fn;
    long double addend;  // metres, added to the height after the step
};

const std::map<std::string, ChainInfo>& Chains()
{
    static const std::map<std::string, ChainInfo> chains = {
        {"Wgs84ToBesselGeo", {Wgs84ToBesselGeo, 0.0023L}},
        {"BesselToWgs84Geo", {BesselToWgs84Geo, 0}},
        {"Grs80ToWgs84Geo", {Grs80ToWgs84Geo, 0}},
        {"BesselToWgs84GeoJ05", {BesselToWgs84GeoJ05, 0}},
        {"Wgs84ToBesselGeoJ05", {Wgs84ToBesselGeoJ05, 0.0023L}},
        {"Etrs89ToBesselGeo", {Etrs89ToBesselGeo, 0}},
        {"BesselToEtrs89Geo", {BesselToEtrs89Geo, 0}},
        {"S42ToEtrs89Geo", {S42ToEtrs89Geo, 0}},
        {"Etrs89ToS42Geo", {Etrs89ToS42Geo, 0}},
        {"BesselToS42GeoB", {BesselToS42GeoB, 0}},
        {"S42ToBesselGeoB", {S42ToBesselGeoB, 0}},
        {"Wgs84ToS42Geo", {Wgs84ToS42Geo, 0.0023L + 0.002L}},
        {"S42ToWgs84Geo", {S42ToWgs84Geo, 0}},
    };
    return chains;
}

// Every chain against PROJ's pipeline of the same parameters (which knows
// nothing of the addends): a wrong sign, a swapped rotation, a wrong
// ellipsoid or inverse shows as centimetres to metres.  Positions agree to
// 0.1 mm, heights to 0.1 mm once the chain's addend is taken off.
TEST(DatumChains, AgreeWithProjPipelines)
{
    std::ifstream in(ZX_TEST_DATA_DIR "/datum_chain_reference.txt");
    std::string line;
    int rows = 0;
    std::map<std::string, int> seen;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream f(line);
        std::string name;
        long double lat, lon, h, latRef, lonRef, hRef;
        ASSERT_TRUE(f >> name >> lat >> lon >> h >> latRef >> lonRef >> hRef) << line;
        const auto it = Chains().find(name);
        ASSERT_NE(it, Chains().end()) << name;
        long double latOut, lonOut, hOut;
        it->second.fn(latOut, lonOut, hOut, lat * kDegToRad, lon * kDegToRad, h);
        EXPECT_NEAR((latOut / kDegToRad - latRef) * kDegToRad * kMetresPerRadian, 0, 1e-4) << line;
        EXPECT_NEAR((lonOut / kDegToRad - lonRef) * kDegToRad * kMetresPerRadian * std::cos(lat * kDegToRad), 0, 1e-4) << line;
        EXPECT_NEAR(hOut - it->second.addend - hRef, 0, 1e-4) << line;
        ++rows;
        ++seen[name];
    }
    EXPECT_EQ(rows, 65);
    EXPECT_EQ(seen.size(), Chains().size());
}

TEST(DatumChains, OutputsMayBeTheInputs)
{
    for (const auto& [name, info] : Chains()) {
        long double lat = 49.7L * kDegToRad, lon = 15.3L * kDegToRad, h = 412.0L;
        long double latRef, lonRef, hRef;
        info.fn(latRef, lonRef, hRef, lat, lon, h);
        info.fn(lat, lon, h, lat, lon, h);
        EXPECT_EQ(lat, latRef) << name;
        EXPECT_EQ(lon, lonRef) << name;
        EXPECT_EQ(h, hRef) << name;
    }
}

struct RoundTrip {
    const char* forward;
    const char* backward;
    long double northMm, eastMm;  // where the point comes back, relative to where it started
    long double toleranceMm;
    long double heightMm;         // height change, addends included
};

// The two sets of a pair are stored separately and translate after rotating
// in both directions, so a forward and a backward chain do not cancel.
TEST(DatumChains, PairsDoNotUndoEachOtherExactly)
{
    const RoundTrip cases[] = {
        // About 4.3 mm north and 2.9 mm west; the height, addend included, within 0.1 mm.
        {"Wgs84ToBesselGeo", "BesselToWgs84Geo", 4.36L, -2.89L, 0.1L, 0.0L},
        {"Wgs84ToBesselGeoJ05", "BesselToWgs84GeoJ05", 4.34L, -2.90L, 0.1L, 0.07L},
        // The standard pair has its own rotations and translations each way.
        {"Etrs89ToBesselGeo", "BesselToEtrs89Geo", 0.087L, -0.036L, 0.01L, 0.0L},
        {"S42ToEtrs89Geo", "Etrs89ToS42Geo", 0.34L, 0.37L, 0.02L, 0.41L},
    };
    for (const RoundTrip& c : cases) {
        long double lat, lon, h;
        Chains().at(c.forward).fn(lat, lon, h, 50 * kDegToRad, 15 * kDegToRad, 300);
        Chains().at(c.backward).fn(lat, lon, h, lat, lon, h);
        EXPECT_NEAR((lat - 50 * kDegToRad) * kMetresPerRadian * 1000, c.northMm, c.toleranceMm) << c.forward;
        EXPECT_NEAR((lon - 15 * kDegToRad) * kMetresPerRadian * std::cos(50 * kDegToRad) * 1000, c.eastMm, c.toleranceMm)
            << c.forward;
        EXPECT_NEAR((h - 300) * 1000, c.heightMm, 0.1L) << c.forward;
    }
}

TEST(DatumChains, Grs80ToWgs84IsAPureChangeOfEllipsoid)
{
    long double lat, lon, h;
    Grs80ToWgs84Geo(lat, lon, h, 50 * kDegToRad, 15 * kDegToRad, 300);
    EXPECT_NEAR((lat - 50 * kDegToRad) * kMetresPerRadian * 1000, -0.10L, 0.01L);  // about 0.1 mm
    EXPECT_NEAR(lon, 15 * kDegToRad, 1e-15L);
    EXPECT_NEAR((h - 300) * 1000, -0.06L, 0.01L);  // about 0.06 mm lower
}

// The height-only chains give the whole chain's height to the last bit, on the
// territory, far from it, in the southern hemisphere and on the axis.
TEST(DatumChains, HeightOnlyChainsGiveTheWholeChainsHeight)
{
    using HeightFn = long double (*)(long double, long double, long double);
    struct Pair {
        const char* name;
        ChainFn whole;
        HeightFn height;
    } const pairs[] = {
        {"Wgs84ToBesselGeoJ05", Wgs84ToBesselGeoJ05, Wgs84ToBesselHeightJ05},
        {"Wgs84ToS42Geo", Wgs84ToS42Geo, Wgs84ToS42Height},
        {"Wgs84ToEtrs89EpochB", Wgs84ToEtrs89EpochB, Wgs84ToEtrs89HeightEpochB},
        {"Etrs89ToWgs84EpochB", Etrs89ToWgs84EpochB, Etrs89ToWgs84HeightEpochB},
    };
    const long double points[][3] = {
        {50.0L, 15.0L, 300.0L}, {48.55L, 12.1L, -20.5L}, {51.05L, 18.9L, 1602.25L},
        {-33.9L, 151.2L, 40.0L}, {89.999L, -120.0L, 5000.0L}, {90.0L, 0.0L, 0.0L},
    };
    for (const Pair& pair : pairs)
        for (const auto& p : points) {
            SCOPED_TRACE(testing::Message() << pair.name << " " << p[0] << " " << p[1] << " " << p[2]);
            long double lat, lon, h;
            pair.whole(lat, lon, h, p[0] * kDegToRad, p[1] * kDegToRad, p[2]);
            EXPECT_EQ(pair.height(p[0] * kDegToRad, p[1] * kDegToRad, p[2]), h);
        }
}

// The position by its sines gives the height of the position by its angles.
TEST(DatumChains, HeightOfAPositionGivenByItsSines)
{
    for (const auto& p : {std::array<long double, 3>{50.0L, 15.0L, 300.0L}, {48.55L, 12.1L, -20.5L},
                          {51.05L, 18.9L, 1602.25L}, {-33.9L, 151.2L, 40.0L}, {89.999L, -120.0L, 5000.0L}}) {
        const long double lat = p[0] * kDegToRad, lon = p[1] * kDegToRad;
        const GeoSines sines{std::sin(lat), std::cos(lat), std::sin(lon), std::cos(lon)};
        EXPECT_NEAR(Wgs84SinesToBesselHeightJ05(sines, p[2]), Wgs84ToBesselHeightJ05(lat, lon, p[2]), 1e-11L)
            << p[0] << " " << p[1];
    }
}

TEST(HelmertSteps, IdentityAndTheSharedSecondPair)
{
    long double x, y, z;
    HelmertIdentity(x, y, z, 3967892.017L, 1063193.462L, 4862789.038L);
    EXPECT_EQ(x, 3967892.017L);
    EXPECT_EQ(y, 1063193.462L);
    EXPECT_EQ(z, 4862789.038L);
    long double x2, y2, z2;
    HelmertJtskToWgs84(x, y, z, 3967408.37L, 1063063.869L, 4862294.25L);
    HelmertBesselToWgs84J05(x2, y2, z2, 3967408.37L, 1063063.869L, 4862294.25L);
    EXPECT_EQ(x, x2);
    EXPECT_EQ(y, y2);
    EXPECT_EQ(z, z2);
}

class LocalChainsTest : public ::testing::Test {
protected:
    void TearDown() override { localParams = LocalParamTable{}; }

    static LocalParamSet SetFromSeconds(long double rx, long double ry, long double rz, long double m, long double tx,
                                        long double ty, long double tz)
    {
        constexpr long double k = kDegToRad / 3600.0L;
        LocalParamSet set;
        set.rx = rx * k;
        set.ry = ry * k;
        set.rz = rz * k;
        set.s = m - 1;
        set.tx = tx;
        set.ty = ty;
        set.tz = tz;
        return set;
    }
};

// A local table holding the standard sets must reproduce the standard
// chains; the selector picks records 1/2 (S-JTSK) or 3/4 (S-JTSK/05).
TEST_F(LocalChainsTest, SelectorAndDirectionPickTheRecord)
{
    const LocalParamSet forward =
        SetFromSeconds(4.97311727L, 1.52900087L, 5.24832714L, 0.9999964607L, -572.203L, -85.328L, -461.934L);
    const LocalParamSet backward =
        SetFromSeconds(-4.97316164L, -1.52899176L, -5.24836073L, 1.0000035378L, 572.213L, 85.334L, 461.94L);
    const long double lat = 49.4L * kDegToRad, lon = 17.1L * kDegToRad, h = 321.0L;
    long double latStd, lonStd, hStd, latLoc, lonLoc, hLoc;

    for (int selector : {1, 2, 0}) {
        localParams = LocalParamTable{};
        const bool jtsk = selector == 1;
        localParams.LocalParamSets[jtsk ? 1 : 3] = forward;
        localParams.LocalParamSets[jtsk ? 2 : 4] = backward;

        Etrs89ToBesselGeo(latStd, lonStd, hStd, lat, lon, h);
        Etrs89ToBesselGeoLocal(selector, latLoc, lonLoc, hLoc, lat, lon, h);
        EXPECT_NEAR(latLoc, latStd, 1e-15L) << selector;
        EXPECT_NEAR(lonLoc, lonStd, 1e-15L) << selector;
        EXPECT_NEAR(hLoc, hStd, 1e-8L) << selector;

        BesselToEtrs89Geo(latStd, lonStd, hStd, lat, lon, h);
        BesselToEtrs89GeoLocal(selector, latLoc, lonLoc, hLoc, lat, lon, h);
        EXPECT_NEAR(latLoc, latStd, 1e-15L) << selector;
        EXPECT_NEAR(lonLoc, lonStd, 1e-15L) << selector;
        EXPECT_NEAR(hLoc, hStd, 1e-8L) << selector;
    }
}

// The records are read at the moment of the call, and an all-zero record is
// the identity step: only the change between the two ellipsoids remains
// (from GRS80 to Bessel that is several hundred metres of height).
TEST_F(LocalChainsTest, ZeroRecordIsTheIdentityStep)
{
    const long double lat = 50.2L * kDegToRad, lon = 14.4L * kDegToRad, h = 250.0L;
    long double la, lo, hh, back, backLon, backH;
    Etrs89ToBesselGeoLocal(1, la, lo, hh, lat, lon, h);
    EXPECT_GT(std::fabs(hh - h), 100);
    // Back with the zero backward record lands where it started.
    BesselToEtrs89GeoLocal(1, back, backLon, backH, la, lo, hh);
    EXPECT_NEAR(back, lat, 1e-14L);
    EXPECT_NEAR(backLon, lon, 1e-14L);
    EXPECT_NEAR(backH, h, 1e-6L);
    // Same answer through selector 2 with its own zero records.
    long double la2, lo2, hh2;
    Etrs89ToBesselGeoLocal(2, la2, lo2, hh2, lat, lon, h);
    EXPECT_EQ(la2, la);
    EXPECT_EQ(hh2, hh);
    // A changed record acts on the next call.
    localParams.LocalParamSets[1].tz = 10;
    Etrs89ToBesselGeoLocal(1, la2, lo2, hh2, lat, lon, h);
    EXPECT_GT(std::fabs(hh2 - hh), 5);
}

} // namespace
} // namespace zx
