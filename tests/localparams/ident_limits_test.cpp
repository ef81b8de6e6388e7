// Quality limits of identical points and the filter dialog's "OK".

#include "core/settings.h"
#include "localparams/ident_limits.h"
#include "localparams/user_frame.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

// Only the two fields the limit check reads are set. Mxy is in centimetres and DeltaH in metres.
IdentBinRecord Quality(long double mxyCm, long double dnvM)
{
    IdentBinRecord r;
    r.Mxy = mxyCm;
    r.DeltaH = dnvM;
    return r;
}

TEST(IdentLimits, DefaultLimitsIncludeTheirBounds)
{
    const Settings defaults;
    struct Case {
        long double mxy, dnv;
        bool qualifies;
    };
    // The bounds 20 cm and 0.70 m are inclusive. Negative values are judged by magnitude, so −20
    // and −0.70 qualify. NaN never qualifies.
    const Case cases[] = {
        {20.0L, 0.70L, true}, {20.01L, 0.0L, false}, {-20.0L, -0.70L, true},
        {0.0L, 0.7001L, false}, {0.0L, -0.7001L, false},
        {std::numeric_limits<long double>::quiet_NaN(), 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IdentPointQualifies(Quality(c.mxy, c.dnv), defaults.PostCorrLimitXY, defaults.PostCorrLimitH),
                  c.qualifies)
            << static_cast<double>(c.mxy) << " " << static_cast<double>(c.dnv);
    // The default indication limit of 3 is inclusive, and 3.001 already fails.
    EXPECT_TRUE(IdentPointIndicatedGood(3.0L, defaults.IdentIndicationLimit));
    EXPECT_FALSE(IdentPointIndicatedGood(3.001L, defaults.IdentIndicationLimit));
}

TEST(IdentFilter, EmptyEditsRestoreTheirDefaults)
{
    Settings target;
    target.PostCorrLimitXY = 5;
    target.PostCorrLimitH = 5;
    target.IdentIndicationLimit = 5;
    IdentFilterEdits edits;
    std::string message;
    // The edits are taken by reference. Empty ones are rewritten with the default texts before the
    // values are stored.
    ASSERT_TRUE(ApplyIdentFilter(edits, target, message));
    EXPECT_EQ(edits.Mxy, "20");
    EXPECT_EQ(edits.Height, "70");
    EXPECT_EQ(edits.Indication, "3");
    // The height edit (cm) gives the dNV limit in metres, the Mxy edit the Mxy limit.
    EXPECT_EQ(target.PostCorrLimitXY, Settings{}.PostCorrLimitXY);
    EXPECT_EQ(target.PostCorrLimitH, 20.0L);
    EXPECT_EQ(target.IdentIndicationLimit, 3.0L);
    // A point at the bounds still qualifies with the limits the dialog gave.
    EXPECT_TRUE(IdentPointQualifies(Quality(20.0L, 0.70L), target.PostCorrLimitXY, target.PostCorrLimitH));

    // Negative texts are stored by magnitude. "-15" gives 15 in PostCorrLimitH, "-40.5" cm gives
    // 0.405 in PostCorrLimitXY, and "-2" gives 2.
    edits = {"-15", "-40.5", "-2"};
    ASSERT_TRUE(ApplyIdentFilter(edits, target, message));
    EXPECT_EQ(target.PostCorrLimitH, 15.0L);
    EXPECT_EQ(target.PostCorrLimitXY, 0.405L);
    EXPECT_EQ(target.IdentIndicationLimit, 2.0L);
}

TEST(IdentFilter, ABadEditLeavesEveryLimitAsItWas)
{
    // A letter, a decimal comma and an incomplete exponent, each placed in a different edit. The
    // valid edits around a bad one are not written either, so every edit is parsed before any
    // limit changes.
    for (IdentFilterEdits edits : {IdentFilterEdits{"x", "50", "1"}, IdentFilterEdits{"10", "5,0", "1"},
                                   IdentFilterEdits{"10", "50", "1e"}}) {
        Settings target;
        std::string message;
        EXPECT_FALSE(ApplyIdentFilter(edits, target, message));
        EXPECT_NE(message.find("není platné číslo"), std::string::npos);
        EXPECT_EQ(target.PostCorrLimitXY, Settings{}.PostCorrLimitXY);
        EXPECT_EQ(target.PostCorrLimitH, Settings{}.PostCorrLimitH);
        EXPECT_EQ(target.IdentIndicationLimit, Settings{}.IdentIndicationLimit);
    }
}

TEST(UserFrame, CircleNeedsACentreInsideAndADistance)
{
    struct Case {
        UserFrameCircleEdits edits;
        bool accepted;
    };
    // The first field is accepted from 400000 and the second up to 1300000, both bounds inclusive:
    // 399999.9 and 1300000.1 are refused. The distance must be above zero, and an empty or
    // non-numeric edit is refused.
    const Case cases[] = {
        {{"700000", "1050000", "5"}, true},     {{"400000", "900000", "0.5"}, true},
        {{"950000", "1300000", "1"}, true},     {{"700000", "1050000", "0"}, false},
        {{"700000", "1050000", "-3"}, false},   {{"399999.9", "1050000", "5"}, false},
        {{"700000", "1300000.1", "5"}, false},  {{"", "1050000", "5"}, false},
        {{"700000", "1050000", "pět"}, false},
    };
    for (const Case& c : cases) {
        SelectionFrameRecord frame;
        // The frame is preset to a quadrilateral with CentreX 1. A refused edit can then be seen
        // to leave it untouched.
        frame.Kind = kFrameQuadrilateral;
        frame.CentreX = 1;
        EXPECT_EQ(ApplyUserFrameCircle(c.edits, frame), c.accepted) << c.edits.Yc << " " << c.edits.DistanceKm;
        EXPECT_EQ(frame.Active, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(frame.Kind, kFrameCircle);
            EXPECT_EQ(frame.CentreY, std::stold(c.edits.Yc));
        } else {
            EXPECT_EQ(frame.Kind, kFrameQuadrilateral);  // the previous frame stays
            EXPECT_EQ(frame.CentreX, 1);
        }
    }
}

TEST(UserFrame, RectangleGetsAllFourCornersInOrder)
{
    SelectionFrameRecord frame;
    // The edits, in order, are Ylh, Xlh, Ypd and Xpd.
    ASSERT_TRUE(ApplyUserFrameRectangle({"710000", "1040000", "700000", "1050000"}, frame));
    EXPECT_TRUE(frame.Active);
    EXPECT_EQ(frame.Kind, kFrameQuadrilateral);
    // 1 upper left, 2, 3 lower right, 4: each corner shares one coordinate with the next.
    const long double corners[4][2] = {{frame.Corner1X, frame.Corner1Y}, {frame.Corner2X, frame.Corner2Y},
                                       {frame.Corner3X, frame.Corner3Y}, {frame.Corner4X, frame.Corner4Y}};
    // Corner 1 is (Xlh, Ylh) and corner 3 is (Xpd, Ypd).
    EXPECT_EQ(corners[0][0], 1040000);
    EXPECT_EQ(corners[0][1], 710000);
    EXPECT_EQ(corners[2][0], 1050000);
    EXPECT_EQ(corners[2][1], 700000);
    // Consecutive corners share exactly one coordinate, so the corners run round the rectangle and
    // never across its diagonal.
    for (int k = 0; k < 4; ++k) {
        const auto& a = corners[k];
        const auto& b = corners[(k + 1) % 4];
        EXPECT_TRUE((a[0] == b[0]) != (a[1] == b[1])) << "corner " << k + 1;
    }
    // The centre is the midpoint: (1040000 + 1050000) / 2 = 1045000 and (700000 + 710000) / 2 =
    // 705000. The distance is √(5² + 5²) ≈ 7.071 km.
    EXPECT_EQ(frame.CentreX, 1045000);
    EXPECT_EQ(frame.CentreY, 705000);
    EXPECT_NEAR(static_cast<double>(frame.DistanceKm), 7.0710678, 1e-6);  // half the 10 km square's diagonal
    EXPECT_EQ(frame.MinX, 1040000);
    EXPECT_EQ(frame.MaxX, 1050000);
    EXPECT_EQ(frame.MinY, 700000);
    EXPECT_EQ(frame.MaxY, 710000);

    const UserFrameRectangleEdits refused[] = {
        {"700000", "1040000", "700000", "1050000"},  // Ylh = Ypd
        {"710000", "1050000", "700000", "1040000"},  // Xpd < Xlh
        {"960000", "1040000", "700000", "1050000"},  // Y outside
        {"710000", "1040000", "700000", "x"},
    };
    // Each refused edit gets a fresh record. It must stay inactive with Corner2X at 0, meaning
    // nothing was written.
    for (const UserFrameRectangleEdits& edits : refused) {
        SelectionFrameRecord kept;
        EXPECT_FALSE(ApplyUserFrameRectangle(edits, kept));
        EXPECT_FALSE(kept.Active);
        EXPECT_EQ(kept.Corner2X, 0);
    }
}

} // namespace
} // namespace zx
