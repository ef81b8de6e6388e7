/*
 * Checks how computed results become display texts. Sheet rows and panels come from
 * mainState.SheetList; heights, geocentric, plane and grid texts come from conversion and
 * settings. RestoreInputValues writes typed input back over computed values when the systems and
 * epochs allow it. The fixture hands over the five global states, and the tests set only the
 * fields each one reads.
 */
#include "app/logic/main_state.h"
#include "app/logic/result_texts.h"
#include "core/conversion_state.h"
#include "core/input_kinds.h"
#include "core/settings.h"
#include "core/value_text.h"
#include "sheets/sheet_state.h"
#include "tests/support/state_reset.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

class ResultTextsTest : public test::StateResetTest<settings, flags, conversion, mainState, sheetState> {
protected:
    // Fills only the first name and the Z2/J2 readings of a series; Count alone decides how many
    // sheets a row claims, so a count of 2 with one name still gets the mark.
    static void Sheet(int series, const std::string& name, int count = 1, long double z = 12.5L, long double j = 300.25L)
    {
        reclist& entry = mainState.SheetList[series];
        entry.Count = count;
        entry.Names[1] = name;
        entry.Z2[1] = z;
        entry.J2[1] = j;
    }
};

TEST_F(ResultTextsTest, SheetRowsPadLabelAndMarkSeveralSheets)
{
    Sheet(1, "01", 2);
    Sheet(4, "01-23-4567890123456789");  // 6 + 22 characters: nothing to pad
    // A row is a six-character label, the name and " *" for Count 2, padded to 27 characters, then
    // Z and J in eight characters with two decimals. "ZM200 01 *" is 10 characters and gets 17
    // spaces before "   12.50"; a 28-character prefix gets none.
    const std::vector<std::string> rows = SheetListRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "ZM200 01 *                    12.50  300.25");
    EXPECT_EQ(rows[1], "ZM25  01-23-4567890123456789   12.50  300.25");
}

TEST_F(ResultTextsTest, RowsFollowTheirSeriesNotTheirNeighbour)
{
    // Neither ZM 1:10 000 nor TM 1:500 has a sheet, yet TM 1:100 000 and the
    // WGS84 TOPO sheets are listed, each in its place.
    Sheet(1, "12");
    Sheet(21, "M-33-74");
    Sheet(7, "M-33-74-A");
    Sheet(19, "M-33-74-A-a-1-1");
    Sheet(29, "M-33-074", 2);
    Sheet(23, "LM-LM");
    // Rows follow a fixed series order, not series numbers: 1, 21, 7, 19, 29, 23 here. The WGS84
    // series adds " [WGS84]" after the mark, giving 24 characters before three padding spaces.
    const std::vector<std::string> rows = SheetListRows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].substr(0, 8), "ZM200 12");
    EXPECT_EQ(rows[1].substr(0, 13), "TM100 M-33-74");
    EXPECT_EQ(rows[2].substr(0, 15), "TM50  M-33-74-A");
    EXPECT_EQ(rows[3].substr(0, 5), "TM1  ");
    EXPECT_EQ(rows[4], "TM100 M-33-074 * [WGS84]      12.50  300.25");
    EXPECT_EQ(rows[5].substr(0, 11), "TL100 LM-LM");
}

TEST_F(ResultTextsTest, SheetRowsReadTheChosenMethod)
{
    Sheet(2, "01-2");
    mainState.SheetList[2].Z1[1] = 1.0L;
    mainState.SheetList[2].J1[1] = 2.0L;
    mainState.SheetList[2].ZK[1] = 3.0L;
    mainState.SheetList[2].JK[1] = 4.0L;
    // Method 1 reads Z1/J1 and method 3 ZK/JK; readings start at character 27.
    settings.MapCoordMethod = 1;
    EXPECT_EQ(SheetListRows()[0].substr(27), "    1.00    2.00");
    settings.MapCoordMethod = 3;
    EXPECT_EQ(SheetListRows()[0].substr(27), "    3.00    4.00");
}

TEST_F(ResultTextsTest, SmoAndCadastralPanels)
{
    // Both panels stay hidden while none of their series has a sheet.
    EXPECT_FALSE(FormatSmoPanel().Visible);
    EXPECT_FALSE(FormatCadastralPanel().Visible);
    Sheet(6, "Praha 5-1", 2, 10.0L, 20.0L);
    Sheet(22, "Praha 5", 1, 1.0L, 2.0L);
    Sheet(11, "Praha 5-1/2");
    sheetState.SelectedSmoSheet = "XX 1-2";
    // The SMO panel lists series 22 first with the selected SMO sheet in brackets, then series 6
    // with "  *" for its two sheets, then series 11, blocks separated by a one-blank line.
    const SmoPanelTexts smo = FormatSmoPanel();
    ASSERT_TRUE(smo.Visible);
    const std::vector<std::string> expected = {
        "Praha 5 (XX 1-2)",
        "Z[mm] =      1.00      J[mm] =      2.00",
        " ",
        "Praha 5-1  *",
        "Z[mm] =     10.00      J[mm] =     20.00",
        " ",
        "Praha 5-1/2",
        "Z[mm] =     12.50      J[mm] =    300.25",
    };
    EXPECT_EQ(smo.Lines, expected);

    Sheet(16, "S-V-I-01-01 (de)");
    // Series 16 goes to the SvatyStepan list, which starts with an empty line before name and
    // readings; the Gusterberg list stays empty.
    const CadastralPanelTexts cadastral = FormatCadastralPanel();
    EXPECT_TRUE(cadastral.Visible);
    EXPECT_TRUE(cadastral.Gusterberg.empty());
    EXPECT_EQ(cadastral.SvatyStepan,
              (std::vector<std::string>{"", "S-V-I-01-01 (de)", "Z[mm] =     12.50      J[mm] =    300.25"}));
}

TEST_F(ResultTextsTest, DegreeMinuteForm)
{
    // Degrees are right-aligned in four characters, minutes zero-padded to two digits with the
    // given decimals. In the carry case 59' 59.996" is 59.99993', which rounds to 60.00 and so
    // becomes 50° 00.00'.
    EXPECT_EQ(DegreesMinutesText(49.0L + 5.5L / 60.0L, 7), "  49° 05.5000000'");
    EXPECT_EQ(DegreesMinutesText(9.5L, 7), "   9° 30.0000000'");
    // 59.996" carries into the minutes instead of showing 60.
    EXPECT_EQ(DegreesMinutesText(49.0L + 59.0L / 60.0L + 59.996L / 3600.0L, 2), "  50° 00.00'");
}

TEST_F(ResultTextsTest, HeightsApproximateAndOutsideTheirGrids)
{
    ConversionState& c = conversion;
    // 999999 marks a grid value missing at the point and prints as "?". Edit7 and Edit14 take the
    // Bessel and WGS84 ellipsoidal heights, Edit17 the point height, Edit2 EVRS-NR, Edit23
    // EVRS2007, and Edit51 to Edit53 the three geoid values, each with three decimals.
    c.BesselEllipsoidalHeight = 400.0L;
    c.Wgs84EllipsoidalHeight = 500.0L;
    c.PointHeight = 455.125L;
    c.EvrsNrHeight = 455.25L;
    c.Evrs2007Height = 455.375L;
    c.QuasigeoidCr2005 = 44.5L;
    c.QuasigeoidEgg97 = 999999.0L;
    c.GeoidEgm2008 = 45.0L;
    HeightTexts t = FormatHeights();
    // EGG97 missing takes nothing from heights that went through CR2005.
    EXPECT_EQ(t.Edit7, " 400.000");
    EXPECT_EQ(t.Edit14, " 500.000");
    EXPECT_EQ(t.Edit17, " 455.125");
    EXPECT_EQ(t.Edit2, " 455.250");
    EXPECT_EQ(t.Edit23, " 455.375");
    EXPECT_EQ(t.Edit51, "  44.500");
    EXPECT_EQ(t.Edit52, "?");
    EXPECT_EQ(t.Edit53, "  45.000");

    c.QuasigeoidCr2005 = 999999.0L;  // outside CR2005: a fixed difference stood in for it
    t = FormatHeights();
    // With normal heights as input, a missing CR2005 marks both ellipsoidal heights with "~" while
    // the normal ones stay plain.
    EXPECT_EQ(t.Edit7, "~ 400.000");
    EXPECT_EQ(t.Edit14, "~ 500.000");
    EXPECT_EQ(t.Edit51, "?");

    c.Heights.Normal = false;
    // An ellipsoidal height typed outside CR2005: the normal heights came
    // through the fixed difference.  (The marks follow the height the point
    // was converted with, not the settings of this moment.)
    t = FormatHeights();
    EXPECT_EQ(t.Edit14, " 500.000");
    EXPECT_EQ(t.Edit17, "~ 455.125");
    EXPECT_EQ(t.Edit2, "~ 455.250");
    // With CR2005 back, the normal heights lose the mark again.
    c.QuasigeoidCr2005 = 44.5L;
    t = FormatHeights();
    EXPECT_EQ(t.Edit17, " 455.125");
    EXPECT_EQ(t.Edit2, " 455.250");

    // Without a point height the normal texts are no longer the stored 455.125 and 455.25 but
    // other values, both marked approximate; the WGS84 text stays plain.
    c.PointHeight = -1.0L;  // no normal height at the point
    t = FormatHeights();
    EXPECT_EQ(t.Edit14, " 500.000");
    EXPECT_EQ(t.Edit17, "~ 455.000");
    EXPECT_EQ(t.Edit2, "~ 455.130");
}

TEST_F(ResultTextsTest, PrepareMarksGeocentricTextsWithHeightOnly)
{
    // With CR2005 missing, PrepareResults marks the geocentric texts of systems 3 and 4 asked with
    // false, leaves system 1 with true unmarked, sets ResultAvailable and copies the current JTSK
    // point into flags.
    conversion.QuasigeoidCr2005 = 999999.0L;
    for (int k = 1; k <= 8; ++k)
        conversion.GeocentricXyz[k] = ArXYZ{0, 0, 0, "x", "y", "z"};
    mainState.CurrentJtskX = 1045000.0L;
    mainState.CurrentJtskY = 740000.0L;
    PrepareResults();
    EXPECT_EQ(FormatGeocentric(3, false).Edit20, "~x");
    EXPECT_EQ(FormatGeocentric(4, false).Edit27, "~z");
    EXPECT_EQ(FormatGeocentric(1, true).Edit26, "y");
    EXPECT_TRUE(flags.ResultAvailable);
    EXPECT_EQ(flags.MainPointJtskX, 1045000.0L);
    EXPECT_EQ(flags.MainPointJtskY, 740000.0L);
}

TEST_F(ResultTextsTest, RestoreGeographicInputOnlyWithEqualEpochs)
{
    ConversionState& c = conversion;
    c.CurrentInput.Kind = kKindGeoWgs84;
    c.CurrentInput.Value1 = 50.0L;
    c.CurrentInput.Value2 = 15.0L;
    c.CurrentInput.Text1 = "typed lat";
    c.Wgs84Latitude = 50.0000001L;
    c.DmsTexts[3] = "computed";
    // Typed geographic values replace computed ones only when input and output epochs agree; 2020
    // against 2024 leaves the computed latitude and its DMS text.
    settings.InputEpoch = 2020.0L;
    settings.OutputEpoch = 2024.0L;
    RestoreInputValues();
    EXPECT_EQ(c.Wgs84Latitude, 50.0000001L);
    EXPECT_EQ(c.DmsTexts[3], "computed");
    settings.OutputEpoch = 2020.0L;
    RestoreInputValues();
    EXPECT_EQ(c.Wgs84Latitude, 50.0L);
    EXPECT_EQ(c.DmsTexts[3], "typed lat");

    // Bessel needs no epoch.
    c.CurrentInput.Kind = kKindGeoBessel;
    // DmsTexts[2] holds the Bessel longitude text, so the typed Text2 lands there.
    c.CurrentInput.Text2 = "typed lon";
    RestoreInputValues();
    EXPECT_EQ(c.BesselLongitude, 15.0L);
    EXPECT_EQ(c.DmsTexts[2], "typed lon");
}

TEST_F(ResultTextsTest, RestoreS42AndUtmByZone)
{
    ConversionState& c = conversion;
    // S-42 typed in zone 3 while the natural zone is 4: only the zone-3 values take the input.
    c.CurrentInput.Kind = kKindS42;
    c.CurrentInput.Value1 = 5500000.0L;
    c.CurrentInput.Value2 = 3700000.0L;
    c.S42X = 5500100.0L;
    c.S42Y = 4300000.0L;
    c.S42Zone3X = 5500001.0L;
    c.S42Zone3Y = 3700001.0L;
    // Only the zone-3 pair takes the typed 3700000; S42Y, computed in zone 4, keeps 4300000.
    RestoreInputValues();
    EXPECT_EQ(c.S42Zone3Y, 3700000.0L);
    EXPECT_EQ(c.S42Y, 4300000.0L);

    // UTM typed in zone 33 where zone 33 is the point's own zone: both take it.
    c.CurrentInput = InputMem{};
    c.CurrentInput.Kind = kKindUtm;
    c.CurrentInput.Value1 = 5550000.0L;
    c.CurrentInput.Value2 = 460000.0L;
    c.CurrentInput.Text1 = "33U";
    c.UtmEast = c.UtmZone33East = 460000.001L;
    // Text1 "33U" gives the zone; as it matches, both the own-zone and the zone-33 values become
    // the typed ones.
    RestoreInputValues();
    EXPECT_EQ(c.UtmEast, 460000.0L);
    EXPECT_EQ(c.UtmZone33North, 5550000.0L);

    // Typed in zone 34 while the point's own zone is 33: only the zone-33 values stay computed.
    c.CurrentInput.Text1 = "34U";
    c.CurrentInput.Value2 = 300000.0L;
    c.UtmEast = 700000.0L;
    c.UtmZone33East = 700000.0L;
    RestoreInputValues();
    EXPECT_EQ(c.UtmEast, 700000.0L);
}

TEST_F(ResultTextsTest, PlaneOptionsChooseTheValues)
{
    ConversionState& c = conversion;
    mainState.CurrentJtskY = 740000.0L;
    c.Jtsk05Y = 5740000.0L;
    c.UtmEast = 300000.0L;
    c.UtmZoneText = "34U";
    c.UtmZone33East = 760000.0L;
    c.S42Zone = 4;
    // Default options show the own-system values: JTSK Y in twenty characters with three decimals,
    // the UTM zone text and the S-42 zone. The three switches swap in the S-JTSK/05 Y, the zone-33
    // easting labelled "33U" and zone "3".
    ResultOptions o;
    PlaneResultTexts t = FormatPlaneResults(o);
    EXPECT_EQ(t.Edit4, "          740000.000");
    EXPECT_EQ(t.Edit37, "34U");
    EXPECT_EQ(t.Edit28, "4");
    o.Jtsk05 = true;
    o.UtmZone33 = true;
    o.S42Zone3 = true;
    t = FormatPlaneResults(o);
    EXPECT_EQ(t.Edit4, "         5740000.000");
    EXPECT_EQ(t.Edit35, "          760000.000");
    EXPECT_EQ(t.Edit37, "33U");
    EXPECT_EQ(t.Edit28, "3");
}

TEST_F(ResultTextsTest, GridReferencePrecisionCombos)
{
    for (int k = 1; k <= 6; ++k)
        conversion.MgrsTexts[k] = "mgrs" + std::to_string(k);
    for (int k = 1; k <= 4; ++k)
        conversion.GeorefTexts[k] = "georef" + std::to_string(k);
    // The MGRS choice counts down from the finest text, index 6 − choice, while the GEOREF choice
    // counts up, index choice + 1.
    EXPECT_EQ(FormatMgrs(0), "mgrs6") << "\"1 m\" is the finest text";
    EXPECT_EQ(FormatMgrs(5), "mgrs1");
    EXPECT_EQ(FormatGeoref(0), "georef1");
    EXPECT_EQ(FormatGeoref(3), "georef4");
}

TEST_F(ResultTextsTest, EpochsOfTopoWgsInput)
{
    // The epoch prints in eight characters with two decimals beside its date text; TopoWgsInput
    // replaces both with the fixed 2006.00 and 1.1.2006.
    settings.InputEpoch = 2024.5L;
    settings.InputEpochText = "1.7.2024";
    EpochTexts t = FormatEpochs();
    EXPECT_EQ(t.Edit34, " 2024.50");
    EXPECT_EQ(t.Edit34Hint, "1.7.2024");
    flags.TopoWgsInput = true;
    t = FormatEpochs();
    EXPECT_EQ(t.Edit34, " 2006.00");
    EXPECT_EQ(t.Edit34Hint, "1.1.2006");
}

} // namespace
} // namespace zx
