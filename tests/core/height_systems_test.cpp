// EVRS heights and the height rules of the conversion hub.

#include "core/ellipsoid.h"
#include "core/batch_flags.h"
#include "core/conversion_state.h"
#include "core/cr2005.h"
#include "core/datum_chains.h"
#include "core/epoch_transform.h"
#include "core/etrs_jtsk.h"
#include "core/evrf.h"
#include "core/evrs_height.h"
#include "core/height_rules.h"
#include "core/input_kinds.h"
#include "core/krovak.h"
#include "core/settings.h"
#include "tests/support/state_reset.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zx {
namespace {

constexpr long double kTiltLatitude = 0.8712101849538944L;  // 49° 55′

class HeightSystemsTest : public test::StateResetTest<settings, flags, batchFlags, conversion> {};

TEST_F(HeightSystemsTest, EvrsOffsetAndTilt)
{
    // 10° E lies far from every point of the difference table: d = 0, both realisations agree.
    long double nr, e2007;
    BpvToEvrsHeight(nr, e2007, kTiltLatitude, 10 * kDegToRad, 300);
    EXPECT_NEAR(nr, 300.130L, 1e-12L);
    EXPECT_NEAR(e2007, 300.130L, 1e-12L);

    // One degree north: M ≈ 6.37e6 m adds about 14 mm; one degree south takes it off.
    BpvToEvrsHeight(nr, e2007, kTiltLatitude + kDegToRad, 10 * kDegToRad, 300);
    EXPECT_NEAR(e2007 - 300.130L, 0.014L, 0.0005L);
    BpvToEvrsHeight(nr, e2007, kTiltLatitude - kDegToRad, 10 * kDegToRad, 300);
    EXPECT_NEAR(e2007 - 300.130L, -0.014L, 0.0005L);

    // No east-west term: EVRS 2007 is the same at every longitude of a parallel.
    long double nrEast, e2007East;
    BpvToEvrsHeight(nrEast, e2007East, kTiltLatitude - kDegToRad, 17 * kDegToRad, 300);
    EXPECT_NEAR(e2007East, e2007, 1e-12L);
}

TEST_F(HeightSystemsTest, EvrsNrAddsTheLocalDifference)
{
    // In the republic the NR height differs from EVRS 2007 by the difference table's value.
    const long double lat = 50.1L * kDegToRad, lon = 14.4L * kDegToRad;
    long double nr, e2007;
    BpvToEvrsHeight(nr, e2007, lat, lon, 300);
    long double x, y, d;
    Etrs89ToJtsk(x, y, lat / kDegToRad, lon / kDegToRad, settings.DefaultHeight);
    EvrsDifferenceAt(d, x, y);
    EXPECT_NEAR(nr - e2007, d, 1e-12L);
}

TEST_F(HeightSystemsTest, EvrsToBpvUndoesBpvToEvrs)
{
    for (const auto& [latDeg, lonDeg] : {std::pair{49.9L, 14.4L}, {50.8L, 15.1L}, {48.7L, 17.9L}, {49.9L, 10.0L}}) {
        const long double lat = latDeg * kDegToRad, lon = lonDeg * kDegToRad;
        long double nr, e2007, back;
        BpvToEvrsHeight(nr, e2007, lat, lon, 523.456L);
        EvrsToBpvHeight(true, back, lat, lon, nr);
        EXPECT_NEAR(back, 523.456L, 1e-12L);
        EvrsToBpvHeight(false, back, lat, lon, e2007);
        EXPECT_NEAR(back, 523.456L, 1e-12L);
    }
}

TEST_F(HeightSystemsTest, RuleWWorkingHeight)
{
    struct Case {
        bool normal, perSystem;
        long double pointHeight, wgs84Height, inputHeight, expected;
    };
    const Case cases[] = {
        {true, false, 350, 0, 0, 350},
        {true, false, 2000, 0, 0, 2000},     // bounds included
        {true, false, 99.9L, 0, 0, 450},     // below 100 m: the default height
        {true, false, 2500, 0, 0, 450},
        {false, false, 0, 545, 0, 500},      // WGS84 ellipsoidal less 45 m
        {false, false, 0, 140, 0, 450},      // 95 m: too low
        {false, true, 0, 0, 1000, 975},      // typed on the system's own ellipsoid less 25 m
        {false, true, 0, 0, 110, 450},       // 85 m: too low
        {false, true, 0, 0, NAN, 450},
    };
    for (const Case& c : cases) {
        settings.NormalHeightInput = c.normal;
        settings.EllipsoidalPerSystem = c.perSystem;
        conversion.PointHeight = c.pointHeight;
        conversion.Wgs84EllipsoidalHeight = c.wgs84Height;
        conversion.InputHeight = c.inputHeight;
        EXPECT_EQ(WorkingHeightRuleW(), c.expected) << c.normal << c.perSystem << static_cast<double>(c.expected);
    }
    settings.DefaultHeight = 300;
    settings.NormalHeightInput = true;
    conversion.PointHeight = 50;
    EXPECT_EQ(WorkingHeightRuleW(), 300);
}

TEST_F(HeightSystemsTest, RuleEConvertsEvrsInputBySingleOrBatchFlags)
{
    conversion.Etrs89Latitude = 49.9L;
    conversion.Etrs89Longitude = 14.4L;
    long double nr, e2007;
    BpvToEvrsHeight(nr, e2007, 49.9L * kDegToRad, 14.4L * kDegToRad, 400);

    struct Case {
        bool batch, evrs, nr, batchEvrs, batchNr;
        long double input, expected;
    };
    const Case cases[] = {
        {false, false, false, true, true, 400, 400},  // Bpv input: untouched (batch flags do not count)
        {false, true, false, false, false, e2007, 400},
        {false, true, true, false, false, nr, 400},
        {true, true, true, false, false, 400, 400},   // batch: the single-point flags do not count
        {true, false, false, true, false, e2007, 400},
        {true, false, false, true, true, nr, 400},
    };
    for (const Case& c : cases) {
        flags.BatchRunning = c.batch;
        settings.EvrsHeightInput = c.evrs;
        settings.EvrsNrHeightInput = c.nr;
        batchFlags.BatchEvrsHeightInput = c.batchEvrs;
        batchFlags.BatchEvrsNrHeightInput = c.batchNr;
        conversion.PointHeight = c.input;
        ApplyEvrsInputRuleE();
        EXPECT_NEAR(conversion.PointHeight, c.expected, 1e-12L) << c.batch << c.evrs << c.nr << c.batchEvrs;
    }
}

// Position of a point in the republic, on every datum, for the rules S and P.
void PlacePoint()
{
    ConversionState& c = conversion;
    c.Etrs89Latitude = 49.9L;
    c.Etrs89Longitude = 14.4L;
    c.Wgs84Latitude = 49.9L;
    c.Wgs84Longitude = 14.4L;
    c.BesselLatitude = 49.901L;
    c.BesselLongitude = 14.402L;
    c.KrasovskyLatitude = 49.8995L;
    c.KrasovskyLongitude = 14.4005L;
    QuasigeoidCR2005(c.QuasigeoidCr2005, 49.9L, 14.4L);
}

long double HeightOf(void (*chain)(long double&, long double&, long double&, long double, long double, long double),
                     long double lat, long double lon, long double h)
{
    long double a, b, out;
    chain(a, b, out, ToRadians(lat), ToRadians(lon), h);
    return out;
}

TEST_F(HeightSystemsTest, RulePFromANormalHeight)
{
    PlacePoint();
    ConversionState& c = conversion;
    c.CurrentInput.Kind = kKindJtsk;
    c.PointHeight = 400;
    ApplyPointHeightsRuleP();
    EXPECT_EQ(c.PointHeight, 400);
    EXPECT_EQ(c.Etrs89EllipsoidalHeight, 400 + c.QuasigeoidCr2005);
    EXPECT_EQ(c.Wgs84EllipsoidalHeight, HeightOf(Etrs89ToWgs84EpochB, 49.9L, 14.4L, c.Etrs89EllipsoidalHeight));
    EXPECT_EQ(c.BesselEllipsoidalHeight, HeightOf(Wgs84ToBesselGeoJ05, 49.9L, 14.4L, c.Etrs89EllipsoidalHeight));
    EXPECT_EQ(c.KrasovskyEllipsoidalHeight, HeightOf(Wgs84ToS42Geo, 49.9L, 14.4L, c.Wgs84EllipsoidalHeight));
    // Plausible sizes: ζ about 45 m, Bessel below Bpv by under a metre here.
    EXPECT_NEAR(c.QuasigeoidCr2005, 45, 3);
    EXPECT_NEAR(c.BesselEllipsoidalHeight, 400, 2);

    // Outside the quasigeoid (no value): the fixed 45 m.
    c.QuasigeoidCr2005 = 999999;
    ApplyPointHeightsRuleP();
    EXPECT_EQ(c.Etrs89EllipsoidalHeight, 445);
}

// The hub hands rule P the WGS84 height of its own whole chain; it is taken
// only for the very ETRS89 position and height rule P arrives at.
TEST_F(HeightSystemsTest, RulePTakesAKnownWgs84HeightOnlyForTheSameInputs)
{
    PlacePoint();
    ConversionState& c = conversion;
    c.CurrentInput.Kind = kKindJtsk;
    c.PointHeight = 400;
    const long double etrs89Height = 400 + c.QuasigeoidCr2005;
    const long double computed = HeightOf(Etrs89ToWgs84EpochB, 49.9L, 14.4L, etrs89Height);
    const long double marker = 12345.0L;  // not a height any chain gives here
    const struct {
        Wgs84HeightOfEtrs89 known;
        long double expected;
    } cases[] = {
        {{49.9L, 14.4L, etrs89Height, marker}, marker},
        {{49.9L, 14.4L, std::nextafter(etrs89Height, 0.0L), marker}, computed},
        {{std::nextafter(49.9L, 0.0L), 14.4L, etrs89Height, marker}, computed},
        {{49.9L, std::nextafter(14.4L, 90.0L), etrs89Height, marker}, computed},
    };
    for (const auto& k : cases) {
        ApplyPointHeightsRuleP(CurrentHeightInput(), &k.known);
        EXPECT_EQ(c.Wgs84EllipsoidalHeight, k.expected)
            << static_cast<double>(k.known.latitude) << " " << static_cast<double>(k.known.etrs89Height);
    }
}

TEST_F(HeightSystemsTest, RulePFromAnEllipsoidalHeight)
{
    PlacePoint();
    settings.NormalHeightInput = false;
    ConversionState& c = conversion;
    const long double zeta = c.QuasigeoidCr2005;
    struct Case {
        int kind;
        bool perSystem;
        bool keepsTypedEtrs89;
    };
    const Case cases[] = {
        {kKindGeoEtrs89, true, true},  {kKindGeoEtrs89, false, false}, {kKindXyzGrs80, true, true},
        {kKindEtrsLaea, true, true},   {kKindEtrsLcc, true, true},     {kKindEtrsTm, true, true},
        {kKindGeoWgs84, true, false},  {kKindJtsk, true, false},
    };
    for (const Case& k : cases) {
        c.CurrentInput.Kind = k.kind;
        c.CurrentInput.PerSystem = k.perSystem;
        c.Etrs89EllipsoidalHeight = 500;  // what an entry with the ETRS89 height stored
        c.Wgs84EllipsoidalHeight = 520;
        ApplyPointHeightsRuleP();
        const long double etrs = k.keepsTypedEtrs89 ? 500 : HeightOf(Wgs84ToEtrs89EpochB, 49.9L, 14.4L, 520);
        EXPECT_EQ(c.Etrs89EllipsoidalHeight, etrs) << k.kind << k.perSystem;
        EXPECT_EQ(c.PointHeight, etrs - zeta) << k.kind;
    }
    // The mapping-grid square carries it only in the GRS80 datum.
    c.CurrentInput.Kind = kKindKfmeSquare;
    c.CurrentInput.PerSystem = true;
    for (int datum : {2, 4}) {
        settings.KfmeDatum = datum;
        c.Etrs89EllipsoidalHeight = 500;
        ApplyPointHeightsRuleP();
        EXPECT_EQ(c.Etrs89EllipsoidalHeight == 500, datum == 4);
    }

    // Outside the quasigeoid: the normal height is the ellipsoidal one less 45 m.
    c.CurrentInput.Kind = kKindGeoEtrs89;
    c.Etrs89EllipsoidalHeight = 500;
    c.QuasigeoidCr2005 = 999999;
    ApplyPointHeightsRuleP();
    EXPECT_EQ(c.PointHeight, 455);
}

TEST_F(HeightSystemsTest, RuleSTypedSheetHeightOnEachEllipsoid)
{
    PlacePoint();
    settings.NormalHeightInput = false;
    ConversionState& c = conversion;
    c.CurrentInput.Kind = kKindMapSheet;

    c.CurrentInput.Value1 = 1;  // Bessel
    c.Wgs84EllipsoidalHeight = 400;
    ApplyMapSheetHeightRuleS();
    EXPECT_EQ(c.BesselEllipsoidalHeight, 400);
    long double lat, lon, h;
    BesselToWgs84GeoJ05(lat, lon, h, ToRadians(49.901L), ToRadians(14.402L), 400);
    EXPECT_EQ(c.Etrs89EllipsoidalHeight, h);
    long double latW, lonW, hW;
    Etrs89ToWgs84EpochB(latW, lonW, hW, lat, lon, h);
    EXPECT_EQ(c.Wgs84EllipsoidalHeight, hW);
    // Rule P then keeps the typed Bessel height.
    c.QuasigeoidCr2005 = 45;
    ApplyPointHeightsRuleP();
    EXPECT_EQ(c.BesselEllipsoidalHeight, 400);

    c.CurrentInput.Value1 = 2;  // Krasovskij
    c.Wgs84EllipsoidalHeight = 400;
    ApplyMapSheetHeightRuleS();
    EXPECT_EQ(c.KrasovskyEllipsoidalHeight, 400);
    EXPECT_EQ(c.Wgs84EllipsoidalHeight, HeightOf(S42ToWgs84Geo, 49.8995L, 14.4005L, 400));
    ApplyPointHeightsRuleP();
    EXPECT_EQ(c.KrasovskyEllipsoidalHeight, 400);

    c.CurrentInput.Value1 = 4;  // GRS80
    c.Wgs84EllipsoidalHeight = 400;
    ApplyMapSheetHeightRuleS();
    EXPECT_EQ(c.Wgs84EllipsoidalHeight, HeightOf(Grs80ToWgs84Geo, 49.9L, 14.4L, 400));

    c.CurrentInput.Value1 = 3;  // WGS84: nothing to do
    c.Wgs84EllipsoidalHeight = 400;
    ApplyMapSheetHeightRuleS();
    EXPECT_EQ(c.Wgs84EllipsoidalHeight, 400);

    // Only for map-sheet positions with an ellipsoidal height.
    c.CurrentInput.Value1 = 1;
    c.BesselEllipsoidalHeight = 0;
    c.CurrentInput.Kind = kKindJtsk;
    ApplyMapSheetHeightRuleS();
    EXPECT_EQ(c.BesselEllipsoidalHeight, 0);
    c.CurrentInput.Kind = kKindNone;
    settings.NormalHeightInput = true;
    ApplyMapSheetHeightRuleS();
    EXPECT_EQ(c.BesselEllipsoidalHeight, 0);
}

} // namespace
} // namespace zx
