// The active sets and their origin: adoption of the computed sets, their
// automatic update, a loaded file, the ticked points and their neighbours,
// and the characteristics texts.

#include "localparams/local_param_state.h"

#include "tests/localparams/ident_fixture.h"
#include "tests/support/state_reset.h"

#include <gtest/gtest.h>

namespace zx::test {
namespace {

// Each test works on the fixture's point list and centre, and on the two globals handed to
// StateResetTest, which the functions under test read and write.
class LocalParamStateTest : public StateResetTest<localParams, localParamState> {
protected:
    std::vector<IdentPoint> list = IdentFixture(8, 6);
    IdentPoint centre = CentreAt(kFixtureCentreX, kFixtureCentreY, 450);

    // Follows the program's order: the ticked points are collected into the state first, then the
    // parameters are computed from the same list and stored. A tick changed before a call
    // therefore reaches both steps.
    void Compute()
    {
        CollectTickedIdentPoints(list, localParamState);
        LocalParamComputation c;
        // An ASSERT in a helper returns only from the helper, so the calling test goes on after a
        // failed computation.
        ASSERT_EQ(ComputeLocalParameters(list, centre, 4, c), LocalParamOutcome::Computed);
        StoreComputation(localParamState, localParams, std::move(c));
    }
};

TEST_F(LocalParamStateTest, AdoptionAndAutomaticUpdate)
{
    Compute();
    EXPECT_TRUE(localParamState.LocalParamsComputed);
    EXPECT_FALSE(localParamState.LocalParamSetLoaded);
    EXPECT_EQ(localParams.LocalParamSets[1], LocalParamSet{});  // nothing active yet
    // Adoption copies the computed sets into the active ones. The checks pair active set 1 with
    // computed set 5, and active set 4 with computed set 8.
    AdoptComputedLocalParameters(localParamState, localParams);
    EXPECT_EQ(localParams.LocalParamSets[1], localParams.LocalParamSets[5]);
    EXPECT_EQ(localParams.LocalParamSets[4], localParams.LocalParamSets[8]);
    EXPECT_EQ(localParamState.ActiveSetName, "aktuálně vypočtené parametry");
    // The frame holds one point per ticked point: all eight here, and six after the two ticks
    // cleared below.
    EXPECT_EQ(localParamState.LocalParamFrame.size(), 8u);
    EXPECT_TRUE(localParamState.ComputedSetsActive);

    // Without the automatic update a new computation leaves the active sets.
    const LocalParamSet adopted = localParams.LocalParamSets[1];
    // Unticking a point changes computed set 5. The next checks use that change to show that
    // active set 1 did not follow.
    list[0].Tick = false;
    Compute();
    EXPECT_EQ(localParams.LocalParamSets[1], adopted);
    EXPECT_NE(localParams.LocalParamSets[5], adopted);
    // With the automatic update on, storing a computation also refreshes the active sets and the
    // frame.
    localParamState.ComputedSetsAutoUpdate = true;
    list[1].Tick = false;
    Compute();
    EXPECT_EQ(localParams.LocalParamSets[1], localParams.LocalParamSets[5]);
    EXPECT_EQ(localParamState.LocalParamFrame.size(), 6u);

    // A file ends the link to the computed sets.
    LpfContent file;
    // File sets count from 0 and active sets from 1, so file set 2 lands in active set 3.
    file.Sets[2].tx = 5;
    ApplyLoadedLpf(localParamState, localParams, file, "SADA.LPF");
    EXPECT_EQ(localParams.LocalParamSets[3].tx, 5);
    EXPECT_FALSE(localParamState.ComputedSetsActive);
    EXPECT_EQ(localParamState.ActiveSetName, "SADA.LPF");
    // This file has no frame, so the frame is emptied and its four extent texts are all empty
    // strings.
    EXPECT_TRUE(localParamState.LocalParamFrame.empty());
    EXPECT_EQ(FrameExtentTexts(localParamState.LocalParamFrame), (std::array<std::string, 4>{}));
}

TEST_F(LocalParamStateTest, FrameOfMoreTicksThanAFileHoldsIsCut)
{
    std::vector<IdentPoint> many = IdentFixture(1, 1);
    // 450 copies of one fixture point, which is 50 more than the frame keeps.
    many.resize(450, many.front());
    CollectTickedIdentPoints(many, localParamState);
    // Adoption runs with no computation stored, so the frame comes from the collected ticks alone.
    AdoptComputedLocalParameters(localParamState, localParams);
    EXPECT_EQ(localParamState.LocalParamFrame.size(), 400u);
    // The content built for writing a file is cut to the same 400 points.
    EXPECT_EQ(ComputedLpfContent(localParamState, localParams).Frame.size(), 400u);
}

TEST_F(LocalParamStateTest, NearestTickedNeighboursAndExtent)
{
    std::vector<IdentPoint> points(4);
    // Point 1 is 300 from point 2 and 400 from point 3, and points 2 and 3 are 500 apart. Point 4
    // is far off and unticked.
    const long double xy[4][2] = {{1000, 0}, {1000, 300}, {1400, 0}, {5000, 5000}};
    for (int i = 0; i < 4; ++i) {
        points[i].X = xy[i][0];
        points[i].Y = xy[i][1];
        points[i].Tick = i != 3;
    }
    points[3].Tick = false;
    CollectTickedIdentPoints(points, localParamState);
    const auto& used = localParamState.UsedPointList;
    ASSERT_EQ(used.size(), 3u);
    // List numbers count from 1. Point 1's nearest ticked neighbour is number 2 at 300, and point
    // 3's is number 1 at 400.
    EXPECT_EQ(used[0].NearestListNumber, 2);
    EXPECT_EQ(used[0].NearestDistance, 300);
    EXPECT_EQ(used[2].NearestListNumber, 1);
    EXPECT_EQ(used[2].NearestDistance, 400);
    // The largest nearest distance is 400. The largest X is 1400 because the unticked point at
    // 5000 is left out.
    EXPECT_EQ(localParamState.UsedExtent.MaxNearest, 400);
    EXPECT_EQ(localParamState.UsedExtent.MaxX, 1400);
    // The four texts are the least and greatest second coordinate, then the least and greatest
    // first coordinate, each with three decimals.
    EXPECT_EQ(FrameExtentTexts({{1045000.25L, 740000.125L}, {1046000, 739000}}),
              (std::array<std::string, 4>{"739000.000", "740000.125", "1045000.250", "1046000.000"}));
}

TEST_F(LocalParamStateTest, CharacteristicsShowTheLocalErrorsOnlyForTheCurrentTicks)
{
    // Point 5 is unticked before the computation, so it has no part in the sets.
    list[5].Tick = false;
    Compute();
    IdentPointInfo info = ComputeIdentPointSetCharacteristics(list, localParamState);
    ASSERT_EQ(info.Points.size(), 8u);
    EXPECT_EQ(info.Points[0].Unshown1, "1");
    EXPECT_EQ(info.Points[0].Designation, "P1000");
    EXPECT_FALSE(info.Points[0].ErrEtrsJtsk.empty());
    // An unticked point shows the same marker text for its local error and for its nearest point.
    EXPECT_EQ(info.Points[5].ErrEtrsXyzJtsk05Xyz, "bod nepoužit");
    EXPECT_EQ(info.Points[5].NearestNumber, "bod nepoužit");
    EXPECT_NE(info.Points[0].NearestNumber, "bod nepoužit");
    EXPECT_GT(info.FrameAreaKm2, 1.0L);
    localParamState.SetsBelongToTicks = false;  // a tick changed
    info = ComputeIdentPointSetCharacteristics(list, localParamState);
    // The local errors are left empty because the stored sets no longer match the ticks.
    EXPECT_TRUE(info.Points[0].ErrEtrsJtsk.empty());
    EXPECT_FALSE(info.Points[0].CmGlobJtskJtsk05Etrs.empty());  // the list's own values stay
}

} // namespace
} // namespace zx::test
