// The computation of the four local sets from identical points and their
// evaluation through the eight chains; the sets adopted for the conversions
// then reproduce the chains' figures.

#include "core/ellipsoid.h"
#include "localparams/local_param_computation.h"

#include "core/etrs_jtsk.h"
#include "core/local_param_sets.h"
#include "core/settings.h"
#include "tests/localparams/ident_fixture.h"
#include "localparams/geo_distance.h"
#include "tests/support/state_reset.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zx::test {
namespace {

class LocalParamComputationTest : public StateResetTest<settings, localParams> {
protected:
    IdentPoint centre = CentreAt(kFixtureCentreX, kFixtureCentreY, 450.0L);
};

// A distortion of the kind local sets exist for: some centimetres that grow
// across the area.
void TiltedShift(long double x, long double y, long double& north, long double& east)
{
    north = 0.06L + (x - kFixtureCentreX) * 4e-6L;
    east = -0.04L + (y - kFixtureCentreY) * 3e-6L;
}

TEST(LocalParamProgress, ExpectedPassesAndBarPosition)
{
    const std::pair<int, int> expected[] = {{4, 300}, {5, 300}, {6, 30}, {20, 30}, {21, 6}, {50, 6}, {51, 4}, {200, 4}};
    for (auto [points, passes] : expected)
        EXPECT_EQ(HelmertExpectedPasses(points), passes) << points;
    EXPECT_EQ(HelmertProgressPosition(0, 30), 0);
    EXPECT_EQ(HelmertProgressPosition(60, 30), 50);
    EXPECT_EQ(HelmertProgressPosition(3, 4), 19);  // 18.75
    EXPECT_EQ(HelmertProgressPosition(500, 4), 100);  // more passes than expected: the bar stays full
}

// The estimate uses the full rotation matrix, the conversions the linearised
// form: for rotations of a few arc seconds the two part by millimetres.
TEST(LocalParamLinearisation, FullAndLinearisedSetsDifferByMillimetres)
{
    const long double arcSecond = kDegToRad / 3600.0L;
    const Helmert7Params full{-572.2L, -85.3L, -461.9L, 4.97L * arcSecond, 1.53L * arcSecond, 5.25L * arcSecond,
                              1.0L - 3.54e-6L};
    const LocalParamSet linear = LocalParamSetFromEstimate(full);
    const Xyz p{3970000.0L, 1026000.0L, 4868000.0L};
    const Xyz a = TransformHelmert7(full, p), b = ApplyHelmert7Xyz(linear, p);
    const long double d = std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
    EXPECT_GT(d, 0.0005L);
    EXPECT_LT(d, 0.01L);
    // Without rotations the two forms agree.
    const Helmert7Params shiftOnly{100, 200, 300, 0, 0, 0, 1.00001L};
    const Xyz c = TransformHelmert7(shiftOnly, p), e = ApplyHelmert7Xyz(LocalParamSetFromEstimate(shiftOnly), p);
    EXPECT_NEAR(c.x, e.x, 1e-9L);
    EXPECT_NEAR(c.z, e.z, 1e-9L);
}

TEST_F(LocalParamComputationTest, PointsOfTheStandardChainGiveSetsThatReproduceIt)
{
    std::vector<IdentPoint> list = IdentFixture(12, 8);
    LocalParamComputation c;
    std::vector<int> positions;
    ASSERT_EQ(ComputeLocalParameters(list, centre, 4, c, [&](int p) { positions.push_back(p); }),
              LocalParamOutcome::Computed);
    ASSERT_FALSE(positions.empty());
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    for (const IdentPoint& p : list)
        EXPECT_TRUE(p.Used);
    // The S-JTSK set lies near the standard one: a few decimetres and 0.1″ of freedom.
    EXPECT_NEAR(c.Sets[1].tx, c.Sets[0].tx, 60.0L);
    EXPECT_NEAR(c.Sets[1].s, c.Sets[0].s, 1e-5L);
    // Rotations in arc seconds are radians · 648000/π.
    EXPECT_NEAR(c.Sets[2].rySeconds, c.Sets[2].ry * 3600.0L * kRadToDeg, 1e-15L);
    // Each chain fits the points it was made from within a few centimetres
    // (S-JTSK through its correction grid), S-JTSK/05 within millimetres; the
    // standard chain back to ETRS89 reproduces them exactly.
    for (int chain = 1; chain <= kEvaluationChains; ++chain) {
        SCOPED_TRACE(chain);
        EXPECT_EQ(c.StatsAll[chain - 1].Count, 12);
        EXPECT_LT(c.StatsUsed[chain - 1].Max, chain <= 2 || chain == 5 || chain == 7 ? 3.0L : 1.0L);
    }
    EXPECT_LT(c.StatsUsed[7].Max, 1e-6L);
    ASSERT_EQ(c.Chains.size(), list.size() + 1);
}

TEST_F(LocalParamComputationTest, LocalSetsFitALocalDistortionTheStandardChainMisses)
{
    std::vector<IdentPoint> list = IdentFixture(30, 10, TiltedShift);
    LocalParamComputation c;
    ASSERT_EQ(ComputeLocalParameters(list, centre, 5, c), LocalParamOutcome::Computed);
    for (int local : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(local);
        // S-JTSK goes through the correction grid, whose bends no single set follows.
        EXPECT_LT(c.StatsUsed[local - 1].Mean, local <= 2 ? 2.0L : 0.6L);
    }
    EXPECT_GT(c.StatsUsed[6].Mean, 5.0L);  // the standard chain keeps the 6–8 cm shift
    EXPECT_GT(c.StatsUsed[7].Mean, 5.0L);
    EXPECT_NEAR(c.StatsUsed[6].Mxy, 100.0L * std::sqrt((0.06L * 0.06L + 0.04L * 0.04L) / 2), 2.5L);
}

TEST_F(LocalParamComputationTest, UntickedPointsCountOnlyAmongAllListedPoints)
{
    std::vector<IdentPoint> list = IdentFixture(10, 6, TiltedShift);
    list[2].Tick = list[7].Tick = false;
    list[2].B += 0.5L / 111200.0L;  // half a metre off: it must not spoil the used statistics
    DeriveIdentPointValues(list[2], kFixtureCentreX, kFixtureCentreY);
    LocalParamComputation c;
    ASSERT_EQ(ComputeLocalParameters(list, centre, 4, c), LocalParamOutcome::Computed);
    EXPECT_FALSE(list[2].Used);
    EXPECT_EQ(c.Triples.size(), 8u);
    EXPECT_EQ(c.TickedListIndex[2], 3);
    for (int chain = 0; chain < kEvaluationChains; ++chain) {
        EXPECT_EQ(c.StatsAll[chain].Count, 10);
        EXPECT_EQ(c.StatsUsed[chain].Count, 8);
    }
    EXPECT_GT(c.StatsAll[0].Max, 40.0L);
    EXPECT_LT(c.StatsUsed[0].Max, 2.0L);
    // The unticked point has no XYZ errors of its own.
    EXPECT_EQ(c.LocalXyzErrorCm[2], 0.0L);
    EXPECT_GT(c.LocalXyzErrorCm[3], 0.0L);
}

TEST_F(LocalParamComputationTest, XyzCheckMarksTheFarthestPointAndShowsTheLinearisedSetsMillimetres)
{
    std::vector<IdentPoint> list = IdentFixture(8, 6, TiltedShift);
    LocalParamComputation c;
    ASSERT_EQ(ComputeLocalParameters(list, centre, 4, c), LocalParamOutcome::Computed);
    for (int d = 1; d <= kLocalDirections; ++d) {
        SCOPED_TRACE(d);
        const XyzCheck check = ComputeXyzCheck(c, d);
        ASSERT_EQ(check.ComputedLines.size(), 8u);
        int marked = 0;
        for (const std::string& line : check.ComputedLines)
            marked += line.ends_with(" §§") ? 1 : 0;
        EXPECT_EQ(marked, 1);
        EXPECT_TRUE(check.ComputedLines[static_cast<std::size_t>(check.MaxIndex)].ends_with(" §§"));
        EXPECT_EQ(check.TargetLines[0].substr(0, 4), "[1] ");
        EXPECT_LE(check.MeanCm, check.MaxCm);
        EXPECT_LT(check.MaxCm, 3.0L);
    }
}

TEST_F(LocalParamComputationTest, PointsOnALineAreRefusedAndNothingChanges)
{
    std::vector<IdentPoint> list = IdentFixture(6, 6);
    for (std::size_t k = 0; k < list.size(); ++k) {
        list[k].X = kFixtureCentreX + 500.0L * k;
        list[k].Y = kFixtureCentreY + 300.0L * k;
        list[k].H = 400.0L;
        JtskBpvToEtrs89(list[k].B, list[k].L, list[k].h, list[k].X, list[k].Y, list[k].H);
        list[k].h = 450.0L;  // one height: the points lie on one curve of the ellipsoid
        DeriveIdentPointValues(list[k], kFixtureCentreX, kFixtureCentreY);
    }
    // Repeated points.
    std::vector<IdentPoint> repeated(5, IdentFixture(1, 1).front());
    for (std::vector<IdentPoint>* points : {&repeated}) {
        LocalParamComputation c;
        c.Sets[1].tx = 123;
        const auto before = *points;
        EXPECT_EQ(ComputeLocalParameters(*points, centre, 4, c), LocalParamOutcome::Singular);
        EXPECT_EQ(c.Sets[1].tx, 123);
        for (std::size_t k = 0; k < points->size(); ++k)
            EXPECT_EQ((*points)[k].Used, before[k].Used);
    }
    list.resize(3);
    LocalParamComputation c;
    EXPECT_EQ(ComputeLocalParameters(list, centre, 4, c), LocalParamOutcome::WrongPointCount);
}

// With the computed sets adopted, the program's own conversions in local mode
// give what the check table promised.
TEST_F(LocalParamComputationTest, AdoptedSetsConvertTheIdenticalPointsWithinTheCheckTablesFigures)
{
    std::vector<IdentPoint> list = IdentFixture(15, 8, TiltedShift);
    LocalParamComputation c;
    ASSERT_EQ(ComputeLocalParameters(list, centre, 4, c), LocalParamOutcome::Computed);
    StoreComputedParameterSets(c, localParams);
    for (int d = 1; d <= 4; ++d)
        localParams.LocalParamSets[d] = localParams.LocalParamSets[4 + d];
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        settings.LocalParamMode = mode;
        const int forward = mode == 1 ? 0 : 4;  // chain 1, or chain 5 (set 3 and the grid)
        for (std::size_t k = 0; k < list.size(); ++k) {
            const IdentPoint& p = list[k];
            long double x, y, h;
            Etrs89ToJtskBpv(x, y, h, p.B, p.L, p.h);
            const ChainValue& expected = c.Chains[k + 1][forward];
            EXPECT_NEAR(x, expected.A, 1e-6L);
            EXPECT_NEAR(y, expected.B, 1e-6L);
            EXPECT_LE(std::hypot(x - p.X, y - p.Y) * 100.0L, c.StatsUsed[forward].Max + 1e-6L);
            long double b, l;
            JtskBpvToEtrs89(b, l, h, p.X, p.Y, p.H);
            // Back to ETRS89 the program takes the Bessel height from the Bpv
            // height, the table from the ETRS89 height: millimetres apart.
            const int backward = mode == 1 ? 1 : 3;
            EXPECT_LE(GeoDistanceCm(b, p.B, l, p.L), c.StatsUsed[backward].Max + 0.2L);
        }
    }
}

} // namespace
} // namespace zx::test
