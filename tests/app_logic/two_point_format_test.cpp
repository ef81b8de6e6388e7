/*
 * Tests ConvertTwoPointFormat, which rewrites a point's latitude and longitude texts from one
 * angle notation to another: decimal degrees, degrees and minutes, or degrees, minutes and
 * seconds. Each table case converts a source point into a target pre-filled with placeholder text,
 * then checks the resulting latitude fields. A refused conversion must leave the target exactly as
 * it was. The last test chains three conversions and passes the start and end points to
 * ComputeGeographicTwoPointDistance, so any rounding in the rewritten texts shows up as a
 * distance.
 */
#include "app/logic/two_point_format.h"

#include <gtest/gtest.h>

#include <string>

namespace zx {
namespace {

// Minutes and seconds default to empty, which is how a decimal-degrees angle or a
// degrees-and-minutes angle is written.
AngleFieldTexts A(const std::string& d, const std::string& m = "", const std::string& s = "")
{
    return {d, m, s};
}

// Compares each field on its own, so a failure names the field and carries the case label.
void ExpectAngle(const AngleFieldTexts& actual, const AngleFieldTexts& expected, const std::string& what)
{
    EXPECT_EQ(actual.degrees, expected.degrees) << what;
    EXPECT_EQ(actual.minutes, expected.minutes) << what;
    EXPECT_EQ(actual.seconds, expected.seconds) << what;
}

TEST(TwoPointFormatTest, FieldsAreRewrittenInTheNewFormat)
{
    struct Case {
        const char* what;
        int from, to;
        AngleFieldTexts latitude, expectedLatitude;
    };
    // Worked numbers: 30' + 45"/60 = 30.75', so d/m/s to d/m gives minutes "30.75" and empty
    // seconds. 49 + 30/60 + 36/3600 = 49.51. For the carry case, 0.99999999° is 3599.99996", which
    // rounds to 60.000 at three decimals and carries into minutes and then degrees.
    const Case cases[] = {
        // 49°5'3.25" = 49.084236111...
        {"decimal to d/m/s", kTwoPointDecimal, kTwoPointDms, A("49.0842361111111"), A("49", "05", "03.250")},
        {"d/m to d/m/s", kTwoPointDm, kTwoPointDms, A("49", "5.0541666666667"), A("49", "05", "03.250")},
        {"d/m to d/m/s, empty minutes", kTwoPointDm, kTwoPointDms, A("50", ""), A("50", "00", "00.000")},
        {"seconds that round to 60 carry", kTwoPointDecimal, kTwoPointDms, A("49.99999999"), A("50", "00", "00.000")},
        {"d/m/s to d/m", kTwoPointDms, kTwoPointDm, A("49", "30", "45"), A("49", "30.75", "")},
        {"d/m/s to d/m, empty fields", kTwoPointDms, kTwoPointDm, A("49", "", ""), A("49", "0", "")},
        {"decimal to d/m", kTwoPointDecimal, kTwoPointDm, A("49.5125"), A("49", "30.75", "")},
        {"d/m/s to decimal", kTwoPointDms, kTwoPointDecimal, A("49", "30", "36"), A("49.51", "", "")},
        {"d/m to decimal", kTwoPointDm, kTwoPointDecimal, A("15", "45"), A("15.75", "", "")},
        {"d/m to decimal, empty minutes", kTwoPointDm, kTwoPointDecimal, A("15", ""), A("15", "", "")},
    };
    for (const Case& c : cases) {
        // Starting the target as "x" makes any field the conversion fails to write, such as the
        // seconds of a d/m result, show up as a mismatch.
        GeoPointTexts target{A("x", "x", "x"), A("x", "x", "x")};
        // The longitude is a valid 15° written in the source notation, so only the latitude
        // decides the outcome.
        const GeoPointTexts source{c.latitude, c.from == kTwoPointDecimal ? A("15") : A("15", "0", "0")};
        ASSERT_TRUE(ConvertTwoPointFormat(target, source, c.from, c.to)) << c.what;
        ExpectAngle(target.latitude, c.expectedLatitude, c.what);
    }
}

TEST(TwoPointFormatTest, APointWithAnUnreadableFieldStaysAsItWas)
{
    struct Case {
        const char* what;
        int from, to;
        GeoPointTexts source;
    };
    // Each case must make the whole call return false. The causes are an empty degree field,
    // letters, a comma, or a from format equal to the to format.
    const Case cases[] = {
        {"empty degrees", kTwoPointDms, kTwoPointDecimal, {A("", "30", "0"), A("15", "0", "0")}},
        {"letters in the longitude", kTwoPointDecimal, kTwoPointDms, {A("49.5"), A("abc")}},
        // The switch to decimal degrees reads with the decimal point only.
        {"comma on the way to decimal", kTwoPointDm, kTwoPointDecimal, {A("49", "30,5"), A("15", "0")}},
        {"same format", kTwoPointDm, kTwoPointDm, {A("49", "30"), A("15", "0")}},
    };
    for (const Case& c : cases) {
        // Both angles start as "keep" and must stay so, even when only the longitude is
        // unreadable: nothing is half-written.
        GeoPointTexts target{A("keep", "keep", "keep"), A("keep", "keep", "keep")};
        EXPECT_FALSE(ConvertTwoPointFormat(target, c.source, c.from, c.to)) << c.what;
        ExpectAngle(target.latitude, A("keep", "keep", "keep"), c.what);
        ExpectAngle(target.longitude, A("keep", "keep", "keep"), c.what);
    }
}

// Switching there and back gives a point the distance computation reads as
// the same place (49°5'3.25", 16°36'26": whole thousandths of a second).
TEST(TwoPointFormatTest, RoundTripKeepsThePosition)
{
    const GeoPointTexts start{A("49.0842361111111"), A("16.6072222222222")};
    GeoPointTexts dms, dm, back;
    ASSERT_TRUE(ConvertTwoPointFormat(dms, start, kTwoPointDecimal, kTwoPointDms));
    ASSERT_TRUE(ConvertTwoPointFormat(dm, dms, kTwoPointDms, kTwoPointDm));
    ASSERT_TRUE(ConvertTwoPointFormat(back, dm, kTwoPointDm, kTwoPointDecimal));
    TwoPointDistance r;
    std::string message;
    // The original and the triple-converted point are compared as WGS-84 positions in decimal
    // notation.
    ASSERT_TRUE(ComputeGeographicTwoPointDistance(r, message, kTwoPointDecimal, TwoPointSystem::Wgs84, start, back));
    EXPECT_LT(static_cast<double>(r.GeodesicDistance), 0.001);
}

} // namespace
} // namespace zx
