/*
 * Checks the two protocol builders. BuildProtocolInputText turns an IProt record and an
 * input-system code into the protocol's input line and height line. ComposeProtocolPage turns a
 * sheet list, the height field texts and a block name into a ProtocolPage, reading also the global
 * settings, flags, conversion and mainState that the fixture names. Expected strings are the Czech
 * print texts, compared whole.
 */
#include "app/logic/point_protocol.h"

#include "app/logic/main_state.h"
#include "core/conversion_state.h"
#include "core/settings.h"
#include "tests/support/state_reset.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

// Orientation 2 prints as "(koso)" and method 3 labels the readings Z and S; NormalHeight without
// an EVRS flag prints the height as Bpv.
IProt MapInput()
{
    IProt p;
    p.Designation = "12-24-05";
    p.CoordText1 = "123.4";
    p.CoordText2 = "56.7";
    p.Orientation = 2;
    p.Method = 3;
    p.HeightText = "350";
    p.NormalHeight = true;
    return p;
}

TEST(ProtocolInputText, LinesByInputSystem)
{
    struct Case {
        const char* what;
        int code;
        IProt input;
        const char *line1, *line2;
    };
    // jtsk05 and utm are copies of plane with flags changed; HeightEllipsoid 2 prints Hel(Bessel),
    // 1 Hel(WGS84) and 4 Hel(GRS80).
    IProt plane;
    plane.CoordText1 = "740000.5";
    plane.CoordText2 = "1045000";
    plane.HeightText = "300";
    plane.HeightEllipsoid = 2;
    IProt jtsk05 = plane;
    jtsk05.Jtsk05 = true;
    jtsk05.NormalHeight = true;
    jtsk05.EvrsInput = true;
    IProt utm = plane;
    utm.CodeText = "33U";
    utm.HeightEllipsoid = 1;
    // mgrs sets both EVRS flags and its line reads EVRS-NR, so EvrsNrInput takes precedence over
    // EvrsInput.
    IProt mgrs;
    mgrs.CodeText = "33UVR1234567890";
    mgrs.NormalHeight = true;
    mgrs.EvrsInput = true;
    mgrs.EvrsNrInput = true;
    mgrs.HeightText = "410";
    IProt geo;
    geo.LatitudeText = "50°05'00\"";
    geo.LongitudeText = "14°25'00\"";
    geo.HeightText = "250.5";
    geo.HeightEllipsoid = 4;
    IProt kfme;
    kfme.CodeText = "5952/b1D";
    kfme.Datum = 3;
    kfme.NormalHeight = true;
    kfme.HeightText = "500";
    IProt xyz;
    xyz.CoordText1 = "1000.000";
    xyz.CoordText2 = "4000000.000";
    xyz.CoordText3 = "4800000.000";
    // The code picks the wording: 3, 11 and 6 are map series, 29 the JTSK plane with Jtsk05
    // switching the label. Among these cases only code 6 appends the block passed last. Code 34
    // puts the coordinates on the second line as Xh from CoordText2, Yh from CoordText1 and Zh
    // from CoordText3.
    const Case cases[] = {
        {"ZM sheet", 3, MapInput(), "Mapové souřadnice ZM 1:50000: 12-24-05  Z=123.4 [mm]  S=56.7 [mm]  (koso)",
         "nadmořská výška Bpv: 350 [m]"},
        {"SMO-5 sheet", 11, MapInput(), "Mapové souřadnice SMO 1:5000: 12-24-05  Z=123.4 [mm]  S=56.7 [mm]  (koso)",
         "nadmořská výška Bpv: 350 [m]"},
        {"SMO 1:50000 with its block", 6, MapInput(),
         "Mapové souřadnice SMO 1:50000: 12-24-05 (0707)  Z=123.4 [mm]  S=56.7 [mm]  (koso)",
         "nadmořská výška Bpv: 350 [m]"},
        {"S-JTSK", 29, plane, "Rovinné souřadnice S-JTSK:   Y=740000.5 [m]  X=1045000 [m]",
         "elipsoidická výška Hel(Bessel): 300 [m]"},
        {"S-JTSK/05", 29, jtsk05, "Rovinné souřadnice S-JTSK/05:   Y=740000.5 [m]  X=1045000 [m]",
         "nadmořská výška EVRS2007: 300 [m]"},
        {"UTM", 31, utm, "Rovinné souřadnice UTM:   Y=740000.5 [m]  X=1045000 [m]  Zóna: 33U",
         "elipsoidická výška Hel(WGS84): 300 [m]"},
        {"MGRS", 44, mgrs, "MGRS: 33UVR1234567890", "nadmořská výška EVRS-NR: 410 [m]"},
        {"geographic", 39, geo, "Geografické souřadnice ETRS-89:   Zem.šířka=50°05'00\"  Zem.délka=14°25'00\"",
         "elipsoidická výška Hel(GRS80): 250.5 [m]"},
        {"grid quadrant", 40, kfme, "Kvadrant mapovací sítě (systém Krasovskij): 5952/b1D",
         "nadmořská výška Bpv: 500 [m]"},
        {"geocentric", 34, xyz, "Geocentrické pravoúhlé souřadnice (elipsoid WGS84): ",
         "Xh= 4000000.000 [m]  Yh= 1000.000 [m]  Zh= 4800000.000 [m]"},
    };
    for (const Case& c : cases) {
        ProtocolTexts texts;
        BuildProtocolInputText(texts, c.input, c.code, "0707");
        EXPECT_EQ(texts.ProtocolInputLine, c.line1) << c.what;
        EXPECT_EQ(texts.ProtocolHeightLine, c.line2) << c.what;
    }
}

TEST(ProtocolInputText, UnknownCodeKeepsThePreviousLines)
{
    // Codes 0, 53 and -1 select no wording, so the builder writes nothing and the previous texts
    // remain.
    ProtocolTexts texts{"previous 1", "previous 2"};
    for (int code : {0, 53, -1}) {
        BuildProtocolInputText(texts, MapInput(), code, "");
        EXPECT_EQ(texts.ProtocolInputLine, "previous 1") << code;
        EXPECT_EQ(texts.ProtocolHeightLine, "previous 2") << code;
    }
}

TEST(ProtocolInputText, OutOfRangeLabelsGiveEmptyTextsNotACrash)
{
    IProt p = MapInput();
    // Orientation 0 and method 9 fall outside the label tables: labels come out empty, as in
    // "=123.4" and "()", while code 1 still picks the ZM 1:200000 wording.
    p.Orientation = 0;
    p.Method = 9;
    ProtocolTexts texts;
    BuildProtocolInputText(texts, p, 1, "");
    EXPECT_EQ(texts.ProtocolInputLine, "Mapové souřadnice ZM 1:200000: 12-24-05  =123.4 [mm]  =56.7 [mm]  ()");
}

class ProtocolPageTest : public test::StateResetTest<settings, flags, conversion, mainState> {};

TEST_F(ProtocolPageTest, MapRowsFollowTheirSeries)
{
    SheetListArray list;
    list[3].Count = 1;
    list[3].Names[1] = "12-24";
    list[3].Z1[1] = 1.0L;
    list[3].J1[1] = 2.0L;
    list[3].Z2[1] = 101.234L;
    list[3].J2[1] = 202.5L;
    list[3].ZK[1] = 5.0L;
    list[3].JK[1] = 6.0L;
    list[22].Count = 1;
    list[22].Names[1] = "BENE 1-2";
    list[30].Count = 2;
    list[30].Names[1] = "M-33-78-A";
    list[30].Names[2] = "M-33-78-B";
    // Series 3 lands in row index 2, series 30 in index 14 (first sheet only) and series 22 in
    // index 16 with the block name appended. The default method shows Z2 and J2 in eight
    // characters with two decimals, so 101.234 prints as "  101.23".
    const ProtocolPage page = ComposeProtocolPage(list, {}, "0707");

    EXPECT_EQ(page.MapBlockTitle, "Mapové souřadnice (2 kolmice)");
    EXPECT_EQ(page.MapRows[2].Label, "ZM 1:50000");
    EXPECT_EQ(page.MapRows[2].Designation, "12-24");
    EXPECT_EQ(page.MapRows[2].Z, "  101.23");
    EXPECT_EQ(page.MapRows[2].J, "  202.50");
    EXPECT_EQ(page.MapRows[14].Label, "Topo 1:50000 [WGS84]");
    EXPECT_EQ(page.MapRows[14].Designation, "M-33-78-A");
    EXPECT_EQ(page.MapRows[16].Designation, "BENE 1-2 (0707)");
    // A series without a sheet: rows 14 and 16 of the TOPO WGS84 block among them.
    for (int row : {1, 13, 14, 16, 18, 35}) {
        // The listed rows are 1-based, hence the index row − 1.
        EXPECT_EQ(page.MapRows[static_cast<std::size_t>(row - 1)].Designation, "mimo rozsah map") << row;
        EXPECT_EQ(page.MapRows[static_cast<std::size_t>(row - 1)].Z, "") << row;
        EXPECT_EQ(page.MapRows[static_cast<std::size_t>(row - 1)].J, "") << row;
    }
    // The six cadastral rows: the program lacks their sheet corners, which is
    // what the print says rather than "outside the maps".
    for (int row = 24; row <= 29; ++row) {
        EXPECT_EQ(page.MapRows[static_cast<std::size_t>(row - 1)].Designation, "bez souřadnic rohů") << row;
        EXPECT_EQ(page.MapRows[static_cast<std::size_t>(row - 1)].Z, "") << row;
    }

    // Method 3 switches the title and takes the readings from ZK and JK: 5.0 prints as "    5.00".
    settings.MapCoordMethod = 3;
    const ProtocolPage rhomboid = ComposeProtocolPage(list, {}, "");
    EXPECT_EQ(rhomboid.MapBlockTitle, "Mapové souřadnice (kosodélník)");
    EXPECT_EQ(rhomboid.MapRows[2].Z, "    5.00");
}

TEST_F(ProtocolPageTest, EveryKindHasOneRow)
{
    // One slot more than kinds lets the count be indexed by kind directly. Each kind from 1 up
    // must occur exactly once, so no series is repeated or left out; slot 0 is not checked.
    std::array<int, kSheetKindCount + 1> seen{};
    for (int kind : ProtocolMapRowKinds)
        ++seen[static_cast<std::size_t>(kind)];
    for (int kind = 1; kind <= kSheetKindCount; ++kind)
        EXPECT_EQ(seen[static_cast<std::size_t>(kind)], 1) << kind;
}

TEST_F(ProtocolPageTest, ResultTexts)
{
    // PlaneDecimals 2 rounds 743000.126 to 743000.13, right-aligned in twenty characters.
    settings.PlaneDecimals = 2;
    settings.KfmeDatum = 3;
    settings.StartDateText = "12.12.2026";
    settings.InputEpoch = 2026.9452L;
    settings.InputEpochText = "12.12.2026";
    settings.OutputEpoch = 2020.0L;
    settings.OutputEpochText = "1.1.2020";
    mainState.CurrentJtskY = 743000.126L;
    mainState.CurrentJtskX = 1043000.5L;
    conversion.S42Zone = 3;
    conversion.UtmZoneText = "33U";
    // The page takes the finest MGRS text, MgrsTexts[6], not [1]; GEOREF takes GeorefTexts[1].
    // DmsTexts[1] and [7] feed the first and fourth geographic rows.
    conversion.MgrsTexts[6] = "33UVR 58612 42210";
    conversion.MgrsTexts[1] = "33UVR";
    conversion.GeorefTexts[1] = "PKHJ25000500000";
    conversion.DmsTexts[1] = "50°05'00.00000\"";
    conversion.DmsTexts[7] = "50°05'03.00000\"";
    conversion.GeocentricXyz[3].XText = "3972000.000";
    conversion.KfmeText = "5952/b1D";
    ProtocolFieldTexts fields;
    fields.EllipsoidalHeights = {"1", "2", "3", "4"};
    // Heights[0] joins the Bpv and EVRS-NR texts as "300.000/300.150 EVRS"; Heights[3] is the
    // EGM2008 text as given.
    fields.BpvHeight = "300.000";
    fields.EvrsNrHeight = "300.150";
    fields.Egm2008 = "45.000";

    // The input epoch 2026.9452 shows with two decimals and its date text, and the third epoch is
    // the fixed 2006.00. The footer uses StartDateText, and KfmeDatum 3 selects the WGS84/UTM
    // title.
    ProtocolPage page = ComposeProtocolPage(SheetListArray{}, fields, "");
    EXPECT_EQ(page.PlaneRows[0].Label, "S-JTSK");
    EXPECT_EQ(page.PlaneRows[0].A, "           743000.13");
    EXPECT_EQ(page.PlaneRows[0].B, "          1043000.50");
    EXPECT_EQ(page.PlaneRows[2].C, "3");
    EXPECT_EQ(page.PlaneRows[3].C, "3");
    EXPECT_EQ(page.PlaneRows[4].C, "33U");
    EXPECT_EQ(page.MgrsText, "33UVR 58612 42210");
    EXPECT_EQ(page.GeorefText, "PKHJ25000500000");
    EXPECT_EQ(page.GeographicRows[0].A, "50°05'00.00000\"");
    EXPECT_EQ(page.GeographicRows[3].A, "50°05'03.00000\"");
    EXPECT_EQ(page.GeographicRows[2].C, "3");
    EXPECT_EQ(page.Heights[0], "300.000/300.150 EVRS");
    EXPECT_EQ(page.Heights[3], "45.000");
    EXPECT_EQ(page.GeocentricRows[2].Label, "WGS84");
    EXPECT_EQ(page.GeocentricRows[2].A, "3972000.000");
    EXPECT_EQ(page.Epochs[0], "2026.95 (12.12.2026)");
    EXPECT_EQ(page.Epochs[1], "2020.00 (1.1.2020)");
    EXPECT_EQ(page.Epochs[2], "2006.00 (1.1.2006)");
    EXPECT_EQ(page.KfmeTitle, "Kvadrant středoevropské mapovací sítě (WGS84/UTM)");
    EXPECT_EQ(page.KfmeText, "5952/b1D");
    EXPECT_EQ(page.Footer, "vytvořeno programem ZEMETRAX 12.12.2026");

    // With TopoWgsInput the first epoch becomes the fixed 2006 one instead of the settings' input
    // epoch.
    flags.TopoWgsInput = true;
    page = ComposeProtocolPage(SheetListArray{}, fields, "");
    EXPECT_EQ(page.Epochs[0], "2006.00 (1.1.2006)");
}

} // namespace
} // namespace zx
