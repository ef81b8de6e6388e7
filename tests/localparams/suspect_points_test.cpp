// The search for database points with a suspect position error or height deviation.

#include "localparams/suspect_points.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

// Mxy is given in centimetres and the height deviation in metres. The lists show both in
// centimetres.
IdentBinRecord Point(const std::string& id, long double mxyCm, long double dnvM, bool usable = true)
{
    IdentBinRecord r;
    r.Id = id;
    r.Mxy = mxyCm;
    r.DeltaH = dnvM;
    r.Usable = usable;
    return r;
}

// With limits of 10 cm and 20 cm, B exceeds the Mxy limit and C exceeds the height limit by its
// size (-25 cm). D is not usable, and A is under both limits.
const std::vector<IdentBinRecord> kRecords = {
    Point("A", 5, 0.05), Point("B", 12.5, 0.01), Point("C", 1, -0.25), Point("D", 30, 0.5, false),
    Point("E", 10, 0.20L),  // both exactly at the default limits: not listed
};

std::vector<std::string> Texts(const SuspectList& list)
{
    std::vector<std::string> texts;
    for (const SuspectLine& line : list.Lines)
        texts.push_back(line.Text);
    return texts;
}

TEST(SuspectPoints, ModesListByTheirValueInTitleOrder)
{
    using Texts_ = std::vector<std::string>;
    // The arguments are the mode, the Mxy and height limits in centimetres, and whether points
    // that are not usable are listed.
    SuspectList list = FindSuspectPoints(kRecords, SuspectMode::Mxy, 10, 20, false);
    EXPECT_EQ(list.Title, "ID bodu              Mxy[cm]      dNV[cm]");
    EXPECT_EQ(Texts(list), (Texts_{"B                     12.500       1.000"}));
    // Record numbers count from 1, so B is record 2.
    EXPECT_EQ(list.Lines[0].Record, 2);
    // Whatever the identifier's length, the value ends under the end of its title.
    EXPECT_EQ(list.Title.find("Mxy[cm]") + 7, list.Lines[0].Text.find("12.500") + 6);

    list = FindSuspectPoints(kRecords, SuspectMode::Height, 10, 20, false);
    EXPECT_EQ(list.Title, "ID bodu              dNV[cm]      Mxy[cm]");
    // In height mode the height deviation is the first value column, and the title follows that
    // order.
    EXPECT_EQ(Texts(list), (Texts_{"C                    -25.000       1.000"}));

    list = FindSuspectPoints(kRecords, SuspectMode::Both, 10, 20, false);
    // Both mode lists, in record order, every point that exceeds either limit, with Mxy in the
    // first value column.
    EXPECT_EQ(Texts(list), (Texts_{"B                     12.500       1.000", "C                      1.000     -25.000"}));
}

TEST(SuspectPoints, CancelledPointsOnlyWhenAskedAndMarked)
{
    SuspectList list = FindSuspectPoints(kRecords, SuspectMode::Both, 10, 20, true);
    ASSERT_EQ(list.Lines.size(), 3u);
    // A point that is not usable is marked [Z] after its identifier. Its 0.5 m deviation shows as
    // 50.000 cm.
    EXPECT_EQ(list.Lines[2].Text, "D            [Z]      30.000      50.000");
    EXPECT_EQ(list.Lines[2].Record, 4);
    EXPECT_EQ(FindSuspectPoints(kRecords, SuspectMode::Both, 10, 20, false).Lines.size(), 2u);
}

TEST(SuspectPoints, LimitEditsDefaultAndRefuseText)
{
    SuspectSearchEdits edits;
    long double mxy = 0, height = 0;
    std::string message;
    // Empty edits are filled with the defaults 10 and 20 and read as those values.
    ASSERT_TRUE(ReadSuspectLimits(edits, mxy, height, message));
    EXPECT_EQ(edits.MxyLimitCm, "10");
    EXPECT_EQ(edits.HeightLimitCm, "20");
    EXPECT_EQ(mxy, 10);
    EXPECT_EQ(height, 20);
    edits.HeightLimitCm = "dvacet";
    EXPECT_FALSE(ReadSuspectLimits(edits, mxy, height, message));
    // The refusal message quotes the text that could not be read.
    EXPECT_NE(message.find("dvacet"), std::string::npos);
    EXPECT_EQ(SuspectTitle(SuspectMode::Height, false), "ID bodu          dNV[cm]      Mxy[cm]");
}

} // namespace
} // namespace zx
