/*
 * Checks the height rule and the three single-point entries. ApplyHeightRule reads a height
 * leniently or strictly and replaces anything outside 100 to 2000 with the default, which
 * FormatGeneral prints. Each entry reads its page, normalises the height, and fills conversion's
 * input, ProtocolInput and mainState, leaving a code in mainState.ResultCode. The fixture builds
 * on ConversionTest, whose conversionSeams let a case replace the sheet finder, and clears
 * mainState, ProtocolInput and topoState before and after each case.
 */
#include "app/logic/height_rule.h"
#include "app/logic/main_state.h"
#include "app/logic/protocol_input.h"
#include "app/logic/result_codes.h"
#include "app/logic/single_point.h"
#include "core/input_kinds.h"
#include "sheets/topo_sheets.h"
#include "tests/core/conversion_fixture.h"
#include "tests/support/state_reset.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

// FieldText is what the field shows afterwards: the typed text when kept, the default when
// replaced.
struct HeightCase {
    const char* text;
    bool strict;
    long double height;
    const char* fieldText;
};

TEST(HeightRule, BoundsAreInclusiveAndEverythingElseBecomesTheDefault)
{
    // There is no fixture here, so the global settings are reset directly; with default settings
    // the replacement height is 450.
    settings = Settings{};
    // Both bounds 100 and 2000 are kept, while 99.99 and 2000.01 are not. The lenient reading
    // takes "450,5" as 450.5 and "1 200 m" as 1200, keeping the typed text; the strict reading
    // refuses both.
    const HeightCase cases[] = {
        {"2000", false, 2000.0L, "2000"},
        {"100", true, 100.0L, "100"},
        {"2000.01", false, 450.0L, "450"},
        {"99.99", false, 450.0L, "450"},
        {"abc", false, 450.0L, "450"},
        {"", true, 450.0L, "450"},
        // A comma is a decimal point for the lenient reading, an error for the strict one.
        {"450,5", false, 450.5L, "450,5"},
        {"450,5", true, 450.0L, "450"},
        {"1 200 m", false, 1200.0L, "1 200 m"},
        {"1 200", true, 450.0L, "450"},
    };
    for (const HeightCase& c : cases) {
        const HeightRuleResult r = ApplyHeightRule(c.text, c.strict);
        EXPECT_EQ(r.Height, c.height) << c.text << (c.strict ? " strict" : "");
        EXPECT_EQ(r.FieldText, c.fieldText) << c.text;
        // Replaced must hold exactly when the field text changed, so a kept height never counts as
        // replaced.
        EXPECT_EQ(r.Replaced, r.FieldText != c.text) << c.text;
    }
}

TEST(HeightRule, GeneralNumberFormIsShortest)
{
    // Numbers print with up to fifteen significant digits and no trailing zeros, as the 1/3 case
    // shows.
    EXPECT_EQ(FormatGeneral(450.0L), "450");
    EXPECT_EQ(FormatGeneral(49.5L), "49.5");
    EXPECT_EQ(FormatGeneral(0.0L), "0");
    EXPECT_EQ(FormatGeneral(-12.25L), "-12.25");
    EXPECT_EQ(FormatGeneral(1.0L / 3.0L), "0.333333333333333");
}

class SinglePointTest : public test::ConversionTest {
protected:
    void SetUp() override
    {
        // The base sets up first and tears down last, so the three extra states are cleared within
        // its lifetime.
        ConversionTest::SetUp();
        test::ResetStates(mainState, ProtocolInput, topoState);
    }
    void TearDown() override
    {
        test::ResetStates(mainState, ProtocolInput, topoState);
        ConversionTest::TearDown();
    }

    // Upper carries Y and Lower X; the height defaults to 450, which the rule keeps.
    static PlaneInput Jtsk(const std::string& y, const std::string& x, const std::string& h = "450")
    {
        PlaneInput in;
        in.Page = PlaneInputPage::Jtsk;
        in.Upper = y;
        in.Lower = x;
        in.HeightText = h;
        return in;
    }
};

TEST_F(SinglePointTest, JtskPageFillsInputProtocolAndCurrentPoint)
{
    PlaneInput in = Jtsk("740000", "1045000", "312,5");
    // Code 29 is the S-JTSK system also used by the protocol line. The page keeps the comma height
    // because the JTSK page reads leniently, and the finder runs exactly once.
    ASSERT_TRUE(ComputePlanePoint(in));
    EXPECT_EQ(mainState.ResultCode, kResultOk);
    EXPECT_EQ(in.HeightText, "312,5") << "the lenient reading takes the comma";
    EXPECT_EQ(conversion.InputHeight, 312.5L);
    EXPECT_EQ(conversion.CurrentInput.Kind, kKindJtsk);
    EXPECT_EQ(conversion.InputSystemCode, 29);
    EXPECT_NEAR(static_cast<double>(mainState.CurrentJtskX), 1045000.0, 1e-6);
    EXPECT_NEAR(static_cast<double>(mainState.CurrentJtskY), 740000.0, 1e-6);
    EXPECT_EQ(ProtocolInput.CoordText1, "740000");
    EXPECT_EQ(ProtocolInput.CoordText2, "1045000");
    EXPECT_EQ(ProtocolInput.HeightText, "312,5");
    EXPECT_EQ(ProtocolInput.HeightEllipsoid, 1);
    EXPECT_TRUE(ProtocolInput.NormalHeight);
    EXPECT_FALSE(flags.BatchRunning);
    ASSERT_EQ(finderCalls.size(), 1u);
}

TEST_F(SinglePointTest, CartesianPairIsNegatedBeforeTheEntry)
{
    // With Cartesian set both signs flip before the entry, so −600000/−1000000 arrive as Y 600000
    // and X 1000000.
    PlaneInput in = Jtsk("-600000", "-1000000");
    in.Cartesian = true;
    ASSERT_TRUE(ComputePlanePoint(in));
    EXPECT_NEAR(static_cast<double>(mainState.CurrentJtskY), 600000.0, 1e-6);
    EXPECT_NEAR(static_cast<double>(mainState.CurrentJtskX), 1000000.0, 1e-6);
}

TEST_F(SinglePointTest, JtskFailuresAndTheirCodes)
{
    // Y and X the wrong way round: the entry finds no sheet, which reads as outside the republic.
    PlaneInput swapped = Jtsk("1045000", "740000");
    EXPECT_FALSE(ComputePlanePoint(swapped));
    EXPECT_EQ(mainState.ResultCode, kResultOutsideRepublic);
    EXPECT_EQ(ResultMessage(mainState.ResultCode), "Zadaný bod leží mimo území ČR");

    // Text that is no number: code 1, and the height rule has not run yet.
    PlaneInput bad = Jtsk("abc", "1045000", "5000");
    EXPECT_FALSE(ComputePlanePoint(bad));
    EXPECT_EQ(mainState.ResultCode, kResultBadCoordinates);
    // The height text is untouched because the coordinates fail before the height rule.
    EXPECT_EQ(bad.HeightText, "5000");
}

TEST_F(SinglePointTest, SheetsOnlyInTheWgsTopoSeriesCountAsOutside)
{
    // This finder reports sheets only in kinds 29 to 35, which still counts as outside the
    // republic.
    conversionSeams.FindMapSheets = [](long double, long double, const std::optional<S42AtDefaultHeight>&) {
        conversion.SheetListWork = SheetListArray{};
        for (int kind = 29; kind <= 35; ++kind)
            conversion.SheetListWork[kind].Count = 1;
    };
    PlaneInput in = Jtsk("740000", "1045000");
    EXPECT_FALSE(ComputePlanePoint(in));
    EXPECT_EQ(mainState.ResultCode, kResultOutsideRepublic);
}

TEST_F(SinglePointTest, HeightPageRulesDifferBetweenS42AndJtsk)
{
    // The S-42 page reads the height strictly: a decimal comma becomes 450
    // and is written back, even though the coordinates are refused later.
    PlaneInput s42;
    s42.Page = PlaneInputPage::S42;
    s42.Upper = "1";
    s42.Lower = "1";
    s42.HeightText = "450,5";
    EXPECT_FALSE(ComputePlanePoint(s42));
    EXPECT_EQ(mainState.ResultCode, kResultS42OutOfRange);
    // The normalised 450 reaches both the page and ProtocolInput before the S-42 range check
    // refuses the point.
    EXPECT_EQ(s42.HeightText, "450");
    EXPECT_EQ(ProtocolInput.HeightText, "450");
}

TEST_F(SinglePointTest, RefusingEntriesGiveThePageCode)
{
    struct Case {
        PlaneInputPage page;
        int etrsSystem;
        const char* code;
        int expected;
        int inputSystemCode;
    };
    // Each page has its own refusal code and system code, and on the ETRS page EtrsInputSystem 1,
    // 2, 3 picks LAEA 41, LCC 42 or TMzn 43. The height 5000 exceeds 2000, so each case also
    // checks it became 450.
    const Case cases[] = {
        {PlaneInputPage::Utm, 1, "", kResultUtmOutOfZone, 31},
        {PlaneInputPage::Etrs, 1, "", kResultLaeaOutOfRange, 41},
        {PlaneInputPage::Etrs, 2, "", kResultLccOutOfRange, 42},
        {PlaneInputPage::Etrs, 3, "", kResultTmznOutOfRange, 43},
        {PlaneInputPage::Mgrs, 1, "XX", kResultBadMgrs, 44},
        {PlaneInputPage::Georef, 1, "ZZZZ", kResultBadGeoref, 45},
        // Valid codes far from the republic (France, the Baltic): the point lies outside, the code is fine.
        {PlaneInputPage::Georef, 1, "NKAA0000", kResultOutsideRepublic, 45},
        {PlaneInputPage::Georef, 1, "PKQQ5959", kResultOutsideRepublic, 45},
        {PlaneInputPage::Kfme, 1, "nonsense", kResultOutsideRepublic, 40},
    };
    for (const Case& c : cases) {
        mainState.EtrsInputSystem = c.etrsSystem;
        PlaneInput in;
        in.Page = c.page;
        in.Upper = "1";
        in.Lower = "1";
        in.Code = c.code;
        in.HeightText = "5000";
        EXPECT_FALSE(ComputePlanePoint(in)) << static_cast<int>(c.page) << " " << c.etrsSystem;
        EXPECT_EQ(mainState.ResultCode, c.expected) << static_cast<int>(c.page) << " " << c.etrsSystem;
        EXPECT_EQ(conversion.InputSystemCode, c.inputSystemCode);
        EXPECT_EQ(in.HeightText, "450") << "height normalised before the entry";
    }
}

TEST_F(SinglePointTest, FailingGeocentricLeavesHeightsAlone)
{
    // A refused geocentric point leaves the height alone: the page keeps "abc" and the protocol
    // its previous height. Datum 3, the Krasovsky kind, code 33 and PerSystem are nonetheless
    // already set from GeocentricEllipsoid 3.
    ProtocolInput.HeightText = "previous";
    ProtocolInput.HeightEllipsoid = 3;
    PlaneInput in;
    in.Page = PlaneInputPage::Geocentric;
    in.Xh = "0";
    in.Yh = "0";
    in.Zh = "0";
    in.GeocentricEllipsoid = 3;
    in.HeightText = "abc";
    EXPECT_FALSE(ComputePlanePoint(in));
    EXPECT_EQ(mainState.ResultCode, kResultGeocentricOutside);
    EXPECT_EQ(in.HeightText, "abc");
    EXPECT_EQ(ProtocolInput.HeightText, "previous");
    EXPECT_EQ(ProtocolInput.HeightEllipsoid, 3);
    EXPECT_EQ(ProtocolInput.Datum, 3);
    EXPECT_EQ(conversion.CurrentInput.Kind, kKindXyzKrasovsky);
    EXPECT_EQ(conversion.InputSystemCode, 33);
    EXPECT_TRUE(conversion.CurrentInput.PerSystem);

    // An empty field is a parse failure, reported as bad coordinates instead of the territory
    // code.
    in.Xh = "";
    EXPECT_FALSE(ComputePlanePoint(in));
    EXPECT_EQ(mainState.ResultCode, kResultBadCoordinates);
}

// Fills only the two degree fields of the DMS notation (Format 1), leaving minutes and seconds
// empty.
GeographicInput Dms(const std::string& latDeg, const std::string& lonDeg, const std::string& height = "450")
{
    GeographicInput in;
    in.Format = 1;
    in.Dms = {latDeg, "", "", lonDeg, "", ""};
    in.HeightText = height;
    return in;
}

TEST_F(SinglePointTest, GeographicDegreesAloneFillMinutesAndSeconds)
{
    // Empty minutes and seconds are written back as "0", the 2500 m height returns as 450, and 38
    // is the WGS84 geographic system code.
    GeographicInput in = Dms("50", "15", "2500");
    ASSERT_TRUE(ComputeGeographicPoint(in));
    EXPECT_EQ(in.Dms, (std::array<std::string, 6>{"50", "0", "0", "15", "0", "0"}));
    EXPECT_EQ(in.HeightText, "450");
    EXPECT_EQ(conversion.CurrentInput.Kind, kKindGeoWgs84);
    EXPECT_EQ(conversion.CurrentInput.Value1, 50.0L);
    EXPECT_EQ(conversion.CurrentInput.Value2, 15.0L);
    EXPECT_EQ(conversion.CurrentInput.Text1, "  50° 00' 00.0000\"");
    EXPECT_EQ(ProtocolInput.LongitudeText, "  15° 00' 00.0000\"");
    EXPECT_EQ(conversion.InputSystemCode, 38);
}

TEST_F(SinglePointTest, GeographicCodesAndBounds)
{
    struct Case {
        int format;
        std::string lat, lon;
        int expected;
    };
    // Format 3 is decimal degrees, 1 DMS and 2 degrees-minutes; each case fills all three
    // notations, so only Format decides which is read. Longitude 19 is accepted and 19.01 refused,
    // latitude 51.21 refused, and an empty latitude is a bad value, not out of range.
    const Case cases[] = {
        {3, "50", "12", kResultOk},
        {3, "50", "19", kResultOk},
        {3, "48.5", "15", kResultOk},
        {3, "51.21", "15", kResultGeographicOutOfRange},
        {3, "50", "19.01", kResultGeographicOutOfRange},
        {3, "49,5", "15", kResultOk},
        {3, "", "15", kResultBadGeographic},
        {1, "", "15", kResultBadGeographic},  // an empty degrees field is not filled
        {2, "50", "15", kResultOk},
    };
    for (const Case& c : cases) {
        GeographicInput in;
        in.Format = c.format;
        in.Decimal = {c.lat, c.lon};
        in.Dms = {c.lat, "", "", c.lon, "", ""};
        in.DegMin = {c.lat, "", c.lon, ""};
        in.HeightText = "2500";
        EXPECT_EQ(ComputeGeographicPoint(in), c.expected == kResultOk) << c.format << " " << c.lat << " " << c.lon;
        EXPECT_EQ(mainState.ResultCode, c.expected) << c.format << " " << c.lat << " " << c.lon;
        EXPECT_EQ(in.HeightText, "450") << "every notation normalises the height";
    }
    GeographicInput comma;
    comma.Format = 3;
    comma.Decimal = {"49,5", "15,25"};
    comma.HeightText = "450";
    // A decimal comma is accepted and written back as a point.
    ASSERT_TRUE(ComputeGeographicPoint(comma));
    EXPECT_EQ(comma.Decimal, (std::array<std::string, 2>{"49.5", "15.25"}));
}

TEST_F(SinglePointTest, GeographicDatumChoosesKindCodeAndHeightEllipsoid)
{
    settings.EllipsoidalPerSystem = true;
    // Datum 1 to 4 gives an input kind equal to the datum and codes 38, 36, 37, 39; with
    // EllipsoidalPerSystem the protocol's height ellipsoid equals the datum too.
    const int codes[] = {38, 36, 37, 39};
    for (int datum = 1; datum <= 4; ++datum) {
        GeographicInput in = Dms("50", "15");
        in.Datum = datum;
        ASSERT_TRUE(ComputeGeographicPoint(in)) << datum;
        EXPECT_EQ(conversion.CurrentInput.Kind, datum);
        EXPECT_EQ(conversion.InputSystemCode, codes[datum - 1]);
        EXPECT_EQ(ProtocolInput.Datum, datum);
        EXPECT_EQ(ProtocolInput.HeightEllipsoid, datum);
    }
}

TEST_F(SinglePointTest, MapPositionReadingsAndDesignation)
{
    MapPositionInput in;
    in.ReadingZText = "12,5";  // strict: a comma is an error
    in.ReadingJText = "10";
    in.HeightText = "450";
    // A missing designation is reported before the readings are read; once a designation is given,
    // the strict reading refuses "12,5" as bad coordinates.
    EXPECT_FALSE(ComputeMapPositionPoint(in));
    EXPECT_EQ(mainState.ResultCode, kResultBadSheet) << "no designation";
    in.Designation = "01-23";
    EXPECT_FALSE(ComputeMapPositionPoint(in));
    EXPECT_EQ(mainState.ResultCode, kResultBadCoordinates);

    struct Case {
        MapPage page;
        const char* typed;
        bool gusterberg;
        const char* passed;
    };
    // Cadastral 1:2880 names drop " (de)" and gain "G-" when the Gusterberg flag is set or "S-"
    // when not, keeping a trailing "-1/3"; TL names gain "T-" and ZM names pass unchanged.
    const Case cases[] = {
        {MapPage::Cadastral2880, "ZS-I-01-01 (de)", true, "G-ZS-I-01-01"},
        {MapPage::Cadastral2880, "ZS-I-01-01 (de)-1/3", false, "S-ZS-I-01-01-1/3"},
        {MapPage::Tl, "LM-LM", true, "T-LM-LM"},
        {MapPage::Zm, "01-23", true, "01-23"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapSheetDesignation(c.page, c.typed, c.gusterberg), c.passed) << c.typed;
}

TEST_F(SinglePointTest, MapPositionHeightLabelNamesTheEllipsoid)
{
    settings.NormalHeightInput = false;
    struct Case {
        const char* label;
        long double value1;
        int heightEllipsoid;
    };
    // With normal height input off, the label text chooses the ellipsoid: Bessel gives Value1 1
    // and height ellipsoid 2, Kras 2 and 3, WGS84 3 and 1.
    const Case cases[] = {
        {"Hel(Bessel) [m]", 1.0L, 2},
        {"Hel(Kras) [m]", 2.0L, 3},
        {"Hel(WGS84) [m]", 3.0L, 1},
    };
    for (const Case& c : cases) {
        MapPositionInput in;
        in.Page = MapPage::TopoWgs;
        in.Designation = "M-33-029";
        in.ReadingZText = "10";
        in.ReadingJText = "20";
        in.HeightText = "450";
        in.ReducedKm = true;
        in.HeightLabel = c.label;
        // The returned flag is not checked: these readings end in a refusal code, yet the kind,
        // height ellipsoid, designation, TopoWgsInput and the cleared ReducedKmInput are set
        // before that.
        ComputeMapPositionPoint(in);
        EXPECT_EQ(conversion.CurrentInput.Value1, c.value1) << c.label;
        EXPECT_EQ(ProtocolInput.HeightEllipsoid, c.heightEllipsoid) << c.label;
        EXPECT_EQ(conversion.CurrentInput.Kind, kKindMapSheet);
        EXPECT_TRUE(flags.TopoWgsInput);
        EXPECT_FALSE(topoState.ReducedKmInput) << "WGS84 TOPO sheets have no reduced coordinates";
        EXPECT_EQ(ProtocolInput.Designation, "M-33-029");
        EXPECT_NE(mainState.ResultCode, kResultOk) << "a refusal always has a message";
    }
}

} // namespace
} // namespace zx
