// The status-bar read-out of the pointer in each plane system and datum, and
// outside the republic.  Reference values from PROJ (no correction grids, so
// agreement to a few metres; PROJ's own S-42 datum shift differs from the
// program's by some 40 m, so S-42 is checked to 60 m):
//   echo "-742000 -1043000" | cs2cs -f "%.8f" EPSG:5514 EPSG:4258   -> 50.08857173 14.43243885
//   echo "-742000 -1043000" | cs2cs -f "%.3f" EPSG:5514 EPSG:32633  -> 459399.397 5548632.846
//   echo "-742000 -1043000" | cs2cs -f "%.3f" EPSG:5514 EPSG:28403  -> 5551037.219 3459461.482
#include "core/angle_text.h"
#include "core/settings.h"
#include "maps/cursor_readout.h"
#include "tests/support/conversion_reset.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace zx {
namespace {

class CursorReadoutTest : public ::testing::Test {
protected:
    void SetUp() override { test::ResetConversionStates(); }
    void TearDown() override { test::ResetConversionStates(); }
};

constexpr long double kPragueX = 1043000.0L;
constexpr long double kPragueY = 742000.0L;

// The number after the marker in the text.
long double NumberAfter(const std::string& text, const std::string& marker)
{
    const auto at = text.find(marker);
    EXPECT_NE(at, std::string::npos) << marker << " in " << text;
    return at == std::string::npos ? 0.0L : std::strtold(text.c_str() + at + marker.size(), nullptr);
}

long double Degrees(const std::string& dms)
{
    long double value = 0.0L;
    std::string message;
    EXPECT_TRUE(ParseDmsText(dms, value, message)) << dms;
    return value;
}

TEST_F(CursorReadoutTest, FourPlaneSystemsInBothWordings)
{
    PC pointer;
    const auto read = [&](int plane, bool userMap) {
        return ReadCursorPosition(kPragueX, kPragueY, {plane, 1}, userMap, pointer).planeText;
    };
    EXPECT_EQ(read(1, true), " S-JTSK:  Y= 742000.00    X= 1043000.00");
    EXPECT_EQ(read(1, false), "        S-JTSK:  Y= 742000.00    X= 1043000.00");
    EXPECT_EQ(pointer.X, kPragueX);
    EXPECT_EQ(pointer.Y, kPragueY);

    const std::string s42 = read(2, true);
    EXPECT_TRUE(s42.starts_with("S-42: Y=")) << s42;
    EXPECT_TRUE(s42.ends_with("  P 3")) << s42;
    EXPECT_NEAR(NumberAfter(s42, "Y="), 5551037.2L, 60.0L);
    EXPECT_NEAR(NumberAfter(s42, "X="), 3459461.5L, 60.0L);
    EXPECT_TRUE(read(2, false).ends_with("  Pás 3"));

    for (int plane : {3, 4}) {
        const std::string utm = read(plane, true);
        EXPECT_TRUE(utm.starts_with("UTM: Y=")) << utm;
        EXPECT_TRUE(utm.ends_with(" 33U")) << utm;
        EXPECT_NEAR(NumberAfter(utm, "Y="), 459399.4L, 3.0L);
        EXPECT_NEAR(NumberAfter(utm, "X="), 5548632.8L, 3.0L);
    }
    EXPECT_TRUE(read(3, false).starts_with("        UTM-WGS84:  Y= "));
    EXPECT_TRUE(read(4, false).starts_with("        UTM-ETRS:  Y= "));
    EXPECT_TRUE(read(4, false).ends_with("  33U"));
}

TEST_F(CursorReadoutTest, FourDatumsWriteTheirLatitudeIntoThePointerRecord)
{
    struct Case {
        int datum;
        const char* user;
        const char* trans;
        long double latitude;  // degrees, to 0.01°: the datums differ by a few arc seconds
    };
    const Case cases[] = {
        {1, " WGS84: ", "        WGS84: ", 50.0886L},
        {2, " ETRS-89: ", "        ETRS-89: ", 50.0886L},
        {3, " Bessel: ", "        Bessel: ", 50.0886L},
        {4, " Kras: ", "        Krasovskij: ", 50.0886L},
    };
    for (const Case& c : cases) {
        PC pointer;
        const CursorReadout user = ReadCursorPosition(kPragueX, kPragueY, {1, c.datum}, true, pointer);
        EXPECT_EQ(user.geoText, c.user + pointer.LatText + "   " + pointer.LonText);
        EXPECT_NEAR(Degrees(pointer.LatText), c.latitude, 0.01L) << c.datum;
        EXPECT_NEAR(Degrees(pointer.LonText), 14.4324L, 0.01L) << c.datum;
        const CursorReadout trans = ReadCursorPosition(kPragueX, kPragueY, {1, c.datum}, false, pointer);
        EXPECT_TRUE(trans.geoText.starts_with(c.trans)) << trans.geoText;
    }
    PC pointer;
    ReadCursorPosition(kPragueX, kPragueY, {1, 2}, true, pointer);
    EXPECT_NEAR(Degrees(pointer.LatText), 50.08857173L, 2e-5L);  // ETRS89 as PROJ has it, within 2 m
    EXPECT_NEAR(Degrees(pointer.LonText), 14.43243885L, 3e-5L);
}

TEST_F(CursorReadoutTest, OutsideTheRepublicOnlyUtmAndTheEtrsAndWgsTextsRemain)
{
    flags.RepublicTestOnline = true;  // the read-out never asks the web, whatever the setting
    PC pointer;
    const long double x = 1000000.0L, y = 420000.0L;  // in Bavaria
    struct Case {
        ReadoutChoice choice;
        bool userMap;
        bool planeOutside;
        bool geoOutside;
    };
    const Case cases[] = {
        {{1, 1}, true, true, false}, {{2, 2}, true, true, false}, {{3, 3}, true, false, true},
        {{4, 4}, false, false, true}, {{1, 3}, false, true, true},
    };
    for (const Case& c : cases) {
        const CursorReadout r = ReadCursorPosition(x, y, c.choice, c.userMap, pointer);
        EXPECT_EQ(r.planeText == "   mimo území ČR", c.planeOutside) << c.choice.plane << " " << r.planeText;
        const std::string outside = c.userMap ? "     mimo území ČR" : "   mimo území ČR";
        EXPECT_EQ(r.geoText == outside, c.geoOutside) << c.choice.datum << " " << r.geoText;
    }
    EXPECT_TRUE(flags.RepublicTestOnline);
}

} // namespace
} // namespace zx
