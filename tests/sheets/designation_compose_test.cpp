/*
 * Tests the helpers that turn a designation page's choices into a sheet designation and feed the
 * page controls. Each Build* function composes a string from its choice struct, and KindOf runs
 * the parser on that string to check that it is taken as the expected sheet kind. The functions
 * read and write shared globals such as sheetState, designationState, designationPages, settings
 * and flags, so the fixture resets them around every test. Other tests cover the item lists behind
 * the combo boxes, which controls each scale enables, spin edit clamping, caption and read-only
 * rules, and setting the output map.
 */
#include "sheets/designation_compose.h"

#include "core/settings.h"
#include "sheets/sheet_state.h"
#include "sheets/smo_towns.h"
#include "tests/sheets/designation_test_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace zx::test {
namespace {

// Base state is reset first in SetUp and last in TearDown, so this fixture's resets sit inside it
// and no test leaves page state or settings behind for the next one.
class DesignationComposeTest : public DesignationTest {
protected:
    void SetUp() override
    {
        DesignationTest::SetUp();
        designationPages = DesignationPageState{};
        settings = Settings{};
    }
    void TearDown() override
    {
        designationPages = DesignationPageState{};
        settings = Settings{};
        DesignationTest::TearDown();
    }

    // Parser kind of a composed designation, 0 when it does not parse.
    static int KindOf(const std::string& designation, bool wgs = false)
    {
        // Parse reads the flag while it runs, so it must be set first; the WGS84 rows pass true
        // and expect kind 11, while the S-42 rows leave it false.
        designationState.WgsSheetInput = wgs;
        // Parse stores the kind in sheetState.SheetKind, and the kind is read only when Parse
        // succeeds; a designation that does not parse gives 0.
        return Parse(designation) ? sheetState.SheetKind : 0;
    }
};

// The designation a page composes from `choice` at each scale.
template <class Choice>
auto AtScale(Choice choice, std::string (*build)(const Choice&))
{
    // The lambda keeps its own copy of choice, so every call starts from the same fields and only
    // Scale differs. build must be a single, non-overloaded function taking const Choice&, so that
    // Choice can be deduced from both arguments.
    return [choice, build](int scale) {
        Choice atScale = choice;
        atScale.Scale = scale;
        return build(atScale);
    };
}

// Every page composes the designations of the series it stands for, and the
// parser takes each of them as that series.
TEST_F(DesignationComposeTest, PagesComposeDesignationsOfTheirSeries)
{
    // wgs defaults to false, so only the WGS84 rows need to name it.
    struct Case {
        std::string designation;
        const char* expected;
        int kind;
        bool wgs = false;
    };
    ZmChoice zm;
    zm.Number = "12";
    zm.Quadrant1 = "1";
    zm.Quadrant2 = "4";
    zm.Quadrant3 = "2";
    zm.Part = "05";
    // The expected strings show the levels: 100000 adds Quadrant1 ("12-1"), 50000 adds Quadrant2
    // ("12-14"), 25000 adds Quadrant3 ("12-142"), and 10000 adds Part after the 1:50 000 name
    // ("12-14-05") instead of Quadrant3.
    const auto zmAt = AtScale(zm, BuildZmSheetName);
    TopoS42Choice topo;
    topo.Number = "71";
    topo.Quarter50 = "A";
    topo.Quarter25 = "c";
    topo.Quarter10 = "2";
    // Sheet5000 and the digits are used only at 1:5000 and below. They give "M-33-71-(123)" and
    // then one more digit at each finer scale, down to "-412" at 1:500; the quarters drop out
    // there.
    topo.Sheet5000 = "123";
    topo.Digit1 = "4";
    topo.Digit2 = "1";
    topo.Digit3 = "2";
    const auto topoAt = AtScale(topo, BuildTopoS42SheetName);
    TopoWgsChoice wgs;
    wgs.Number = "071";
    wgs.Quarter25 = "c";
    // The WGS84 number has three digits, "071", and the WGS84 rows reach down only to 1:25 000.
    const auto wgsAt = AtScale(wgs, BuildTopoWgsSheetName);
    SmoChoice smo;
    smo.Town = "BRNO";
    smo.Column = 4;
    smo.Row = 7;
    // Quadrants are appended one per finer scale: "/2" at 2000, "/23" at 1000, "/234" at 500,
    // "/2341" at 250. At 200 the composition is first quadrant plus Column200-Row200, "BRNO
    // 4-7/2/3-5". Every SMO row parses as the same kind 6.
    smo.Quadrants = {2, 3, 4, 1};
    smo.Column200 = 3;
    smo.Row200 = 5;
    const auto smoAt = AtScale(smo, BuildSmoSheetName);
    TlChoice tl;
    tl.Column = "DCCC";
    tl.Layer = "MC";
    tl.Number = "05";
    tl.Part = "12";
    // The default mode composes column-layer ("DCCC-MC"), and the nomenclature mode composes
    // number and part ("0512"). Neither adds the "T-" that the rows prepend before parsing.
    const std::string tl100 = BuildTlSheetName(tl, "");
    tl.Mode = TlMode::Nomenclature;
    const std::string ntl = BuildTlSheetName(tl, "");

    const Case cases[] = {
        {zmAt(200000), "12", 1},
        {zmAt(100000), "12-1", 2},
        {zmAt(50000), "12-14", 3},
        {zmAt(25000), "12-142", 4},
        {zmAt(10000), "12-14-05", 5},
        {topoAt(100000), "M-33-71", 10},
        {topoAt(50000), "M-33-71-A", 7},
        {topoAt(25000), "M-33-71-A-c", 8},
        {topoAt(10000), "M-33-71-A-c-2", 9},
        {topoAt(5000), "M-33-71-(123)", 17},
        {topoAt(2000), "M-33-71-(123)-4", 18},
        {topoAt(1000), "M-33-71-(123)-41", 19},
        {topoAt(500), "M-33-71-(123)-412", 20},
        {wgsAt(100000), "M-33-071", 11, true},
        {wgsAt(50000), "M-33-071-A", 12, true},
        {wgsAt(25000), "M-33-071-A-c", 13, true},
        {smoAt(50000), "BRNO", 6},
        {smoAt(5000), "BRNO 4-7", 6},
        {smoAt(2000), "BRNO 4-7/2", 6},
        {smoAt(1000), "BRNO 4-7/23", 6},
        {smoAt(500), "BRNO 4-7/234", 6},
        {smoAt(250), "BRNO 4-7/2341", 6},
        {smoAt(200), "BRNO 4-7/2/3-5", 6},
        {"T-" + tl100, "T-DCCC-MC", 23},
        {"T-" + ntl, "T-0512", 28},
    };
    // Each row is checked twice: first the composed text, then the kind the parser gives it.
    for (const Case& c : cases) {
        EXPECT_EQ(c.designation, c.expected);
        EXPECT_EQ(KindOf(c.designation, c.wgs), c.kind) << c.expected;
    }
}

TEST_F(DesignationComposeTest, CadastralAndTypedDesignations)
{
    CadastralChoice k;
    // A default choice composes the first 1:2880 sheet of the western section. The section letter
    // gets an "S", the sheet carries its letters, and Part is appended after a dash only when it
    // is not empty.
    EXPECT_EQ(BuildCadastralSheetName(k), "ZS-I-01-01 (de)");
    k.Section = "V";
    k.Column = "XII";
    k.Layer = "12";
    k.Sheet = "17 (di)";
    k.Part = "1/3";
    EXPECT_EQ(BuildCadastralSheetName(k), "VS-XII-12-17 (di)-1/3");
    k.Part.clear();
    EXPECT_EQ(BuildCadastralSheetName(k), "VS-XII-12-17 (di)");

    // Typed mode keeps what the user typed.
    TlChoice t;
    // In typed mode the second argument is returned as it stands.
    t.Mode = TlMode::Typed;
    EXPECT_EQ(BuildTlSheetName(t, "620-1100"), "620-1100");
}

// The pages' first items give the defaults each page shows on its first visit.
TEST_F(DesignationComposeTest, FirstItemsGiveThePageDefaults)
{
    ZmChoice zm;
    // The items' first entries must compose to a valid designation; at scale 200 the SMO default
    // gains "/1/0-0", the first quadrant and a 0-0 1:200 cell.
    zm.Number = ZmSheetNumberItems().front();
    EXPECT_EQ(BuildZmSheetName(zm), "01");
    TopoS42Choice topo;
    topo.Number = TopoSheetNumberItems(33, false).front();
    EXPECT_EQ(BuildTopoS42SheetName(topo), "M-33-29");
    TopoWgsChoice wgs;
    wgs.Number = TopoSheetNumberItems(33, true).front();
    EXPECT_EQ(BuildTopoWgsSheetName(wgs), "M-33-029");
    SmoChoice smo;
    smo.Town = SmoTownItems().front();
    EXPECT_EQ(BuildSmoSheetName(smo), "AŠ 0-0");
    smo.Scale = 200;
    EXPECT_EQ(BuildSmoSheetName(smo), "AŠ 0-0/1/0-0");
    CadastralChoice k;
    k.Section = "Z";
    k.Column = CadastralColumnItems().front();
    k.Layer = CadastralLayerItems().front();
    k.Sheet = Cadastral2880SheetItems().front();
    EXPECT_EQ(BuildCadastralSheetName(k), "ZS-I-01-01 (de)");
    TlChoice tl;
    tl.Column = TlColumnItems().front();
    tl.Layer = TlLayerItems().front();
    EXPECT_EQ(BuildTlSheetName(tl, ""), "LM-LM");
}

TEST_F(DesignationComposeTest, ListContents)
{
    struct Case {
        const char* name;
        std::vector<std::string> items;
        std::size_t count;
        const char* first;
        const char* last;
    };
    // Rows with a count of 0 skip the front/back checks, because front() and back() of an empty
    // vector are undefined; 1:2880 has no parts.
    const Case cases[] = {
        {"ZM 1:200 000", ZmSheetNumberItems(), 20, "01", "35"},
        {"TOPO zone 33", TopoSheetNumberItems(33, false), 79, "29", "130"},
        {"TOPO zone 34", TopoSheetNumberItems(34, false), 6, "61", "97"},
        {"TOPO WGS zone 33", TopoSheetNumberItems(33, true), 79, "029", "130"},
        {"TOPO WGS zone 34", TopoSheetNumberItems(34, true), 6, "061", "097"},
        {"1:5000 in 1:100 000", NumberItems(1, 256), 256, "1", "256"},
        {"ZM 1:10 000", NumberItems(1, 25, 2), 25, "01", "25"},
        {"quarters", LetterItems('A', 4), 4, "A", "D"},
        {"1:2880 columns", CadastralColumnItems(), 26, "I", "XXVI"},
        {"1:2880 layers", CadastralLayerItems(), 38, "01", "38"},
        {"1:2880 sheets", Cadastral2880SheetItems(), 20, "01 (de)", "20 (ai)"},
        {"1:2880 parts", CadastralPartItems(2880), 0, "", ""},
        {"1:1440 parts", CadastralPartItems(1440), 4, "1/3", "2/4"},
        {"1:720 parts", CadastralPartItems(720), 16, "1/5", "4/8"},
        {"TL columns", TlColumnItems(), 11, "LM", "CDL"},
        {"TL layers", TlLayerItems(), 7, "LM", "MCCL"},
        {"NTL numbers", NtlNumberItems(), 54, "01", "82"},
        {"SMO towns", SmoTownItems(), 202, "AŠ", "ŽLUTICE"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.items.size(), c.count) << c.name;
        if (c.count == 0)
            continue;
        EXPECT_EQ(c.items.front(), c.first) << c.name;
        EXPECT_EQ(c.items.back(), c.last) << c.name;
    }
    const std::vector<std::string> zm = ZmSheetNumberItems();
    // The ZM list holds 20 numbers spanning 01 to 35, so it has gaps; positions 4 and 5 pin one
    // stretch of it.
    EXPECT_EQ(std::vector<std::string>(zm.begin() + 4, zm.begin() + 6), (std::vector<std::string>{"11", "12"}));
    // Parts are listed with the first number varying slowest: 1/3, 1/4, 2/3, 2/4 at 1:1440, and
    // 1/5 to 1/8 then 2/5 at 1:720.
    EXPECT_EQ(CadastralPartItems(1440), (std::vector<std::string>{"1/3", "1/4", "2/3", "2/4"}));
    const std::vector<std::string> parts720 = CadastralPartItems(720);
    EXPECT_EQ(std::vector<std::string>(parts720.begin(), parts720.begin() + 5),
              (std::vector<std::string>{"1/5", "1/6", "1/7", "1/8", "2/5"}));
    // Columns are Roman numerals counted from I, so index 8 is IX and index 13 is XIV.
    EXPECT_EQ(CadastralColumnItems()[8], "IX");
    EXPECT_EQ(CadastralColumnItems()[13], "XIV");
    EXPECT_EQ(Cadastral2880SheetItems()[1], "02 (ce)");
}

// The lists offer only what the parser takes: a page cannot compose a
// designation of a sheet that does not exist.
TEST_F(DesignationComposeTest, EveryListedSheetParses)
{
    // Each list is checked against the parser, so a list item the parser rejects fails here rather
    // than in the UI.
    for (const std::string& number : ZmSheetNumberItems())
        EXPECT_EQ(KindOf(number), 1) << number;
    for (int zone : {33, 34}) {
        const std::string z = std::to_string(zone);
        for (const std::string& number : TopoSheetNumberItems(zone, false))
            EXPECT_EQ(KindOf("M-" + z + "-" + number), 10) << number;
        for (const std::string& number : TopoSheetNumberItems(zone, true))
            EXPECT_EQ(KindOf("M-" + z + "-" + number, true), 11) << number;
    }
    for (const std::string& column : TlColumnItems())
        for (const std::string& layer : TlLayerItems())
            EXPECT_EQ(KindOf("T-" + column + "-" + layer), 23) << column << "-" << layer;
    for (const std::string& number : NtlNumberItems())
        for (const char* part : {"01", "25"})
            EXPECT_EQ(KindOf("T-" + number + part), 28) << number << part;
    // Counts from 1: the parser's SmoTownIndex must equal the town's position in the list plus
    // one. ASSERT stops at the first unparsed town, since its index would mean nothing.
    int town = 0;
    for (const std::string& name : SmoTownItems()) {
        ++town;
        ASSERT_EQ(KindOf(name + " 0-0"), 6) << name;
        EXPECT_EQ(designationState.SmoTownIndex, town) << name;
    }
}

TEST_F(DesignationComposeTest, ScaleEnablesTheControlsOfItsLevel)
{
    struct ZmCase {
        int scale;
        bool c7, c8, c9, c10;
    };
    // At 1:10 000 ComboBox9 is off and ComboBox10 is on, matching the composition where Part takes
    // the place of the third quadrant.
    for (const ZmCase& c : {ZmCase{200000, false, false, false, false}, ZmCase{100000, true, false, false, false},
                            ZmCase{50000, true, true, false, false}, ZmCase{25000, true, true, true, false},
                            ZmCase{10000, true, true, false, true}}) {
        const ZmEnabled e = ZmControlsEnabled(c.scale);
        EXPECT_EQ(std::vector<bool>({e.ComboBox7, e.ComboBox8, e.ComboBox9, e.ComboBox10}),
                  std::vector<bool>({c.c7, c.c8, c.c9, c.c10}))
            << c.scale;
    }
    struct TopoCase {
        int scale;
        std::vector<bool> enabled;  // ComboBox13 .. ComboBox19
    };
    // From 1:5000 down the quarter boxes are off and the 1:5000 number box plus one digit box per
    // finer level are on, as in the composed "M-33-71-(123)-412".
    for (const TopoCase& c : {
             TopoCase{100000, {false, false, false, false, false, false, false}},
             TopoCase{50000, {true, false, false, false, false, false, false}},
             TopoCase{25000, {true, true, false, false, false, false, false}},
             TopoCase{10000, {true, true, true, false, false, false, false}},
             TopoCase{5000, {false, false, false, true, false, false, false}},
             TopoCase{2000, {false, false, false, true, true, false, false}},
             TopoCase{1000, {false, false, false, true, true, true, false}},
             TopoCase{500, {false, false, false, true, true, true, true}},
         }) {
        const TopoS42Enabled e = TopoS42ControlsEnabled(c.scale);
        EXPECT_EQ(std::vector<bool>({e.ComboBox13, e.ComboBox14, e.ComboBox15, e.ComboBox16, e.ComboBox17,
                                     e.ComboBox18, e.ComboBox19}),
                  c.enabled)
            << c.scale;
    }
    for (const auto& [scale, c33, c34] : {std::tuple{100000, false, false}, std::tuple{50000, true, false},
                                          std::tuple{25000, true, true}}) {
        const TopoWgsEnabled e = TopoWgsControlsEnabled(scale);
        EXPECT_EQ(e.ComboBox33, c33) << scale;
        EXPECT_EQ(e.ComboBox34, c34) << scale;
    }
    struct SmoCase {
        int scale;
        std::array<bool, 8> enabled;  // SpinEdit1 .. SpinEdit8
    };
    // At 1:200 spin edits 1-3 and 7-8 are on and the later quadrant edits are off, matching "BRNO
    // 4-7/2/3-5", which uses one quadrant and the 1:200 cell.
    for (const SmoCase& c : {
             SmoCase{50000, {false, false, false, false, false, false, false, false}},
             SmoCase{5000, {true, true, false, false, false, false, false, false}},
             SmoCase{2000, {true, true, true, false, false, false, false, false}},
             SmoCase{1000, {true, true, true, true, false, false, false, false}},
             SmoCase{500, {true, true, true, true, true, false, false, false}},
             SmoCase{250, {true, true, true, true, true, true, false, false}},
             SmoCase{200, {true, true, true, false, false, false, true, true}},
         })
        EXPECT_EQ(SmoSpinEditsEnabled(c.scale), c.enabled) << c.scale;
}

TEST_F(DesignationComposeTest, SpinEditTextsAreHeldInTheirRange)
{
    struct Case {
        const char* text;
        int min, max, value;
    };
    // From these rows: empty or non-numeric text gives min ("abc", 1..4 gives 1), and in-range
    // values pass ("5" gives 5). Out-of-range text is clamped: "7" with 1..4 gives 4, "0" gives 1.
    // A leading space or plus is accepted; a trailing space, "1,5", "2.0" and "+-2" give min. The
    // overflowing "99999999999" gives 0, the min, and not the max 9.
    const Case cases[] = {
        {"", 0, 9, 0},   {"abc", 1, 4, 1},  {"7", 1, 4, 4},    {"0", 1, 4, 1},  {"-3", 0, 9, 0},
        {"1,5", 0, 9, 0}, {"2.0", 1, 4, 1}, {"+2", 0, 9, 2},   {" 3", 0, 9, 3}, {"3 ", 0, 9, 0},
        {"+-2", 0, 9, 0}, {"5", 0, 9, 5},   {"99999999999", 0, 9, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpinEditValue(c.text, c.min, c.max), c.value) << '"' << c.text << '"';
    // Edits 2 to 5 hold quadrants, range 1..4; the others range 0..9.
    for (int k = 0; k < 8; ++k) {
        const SpinRange r = SmoSpinEditRange(k);
        const bool quadrant = k >= 2 && k <= 5;
        EXPECT_EQ(r.Min, quadrant ? 1 : 0) << k;
        EXPECT_EQ(r.Max, quadrant ? 4 : 9) << k;
    }
}

TEST_F(DesignationComposeTest, ReadingLabelsFollowTheOrientation)
{
    // Orientations run from 1 to 4 and index this table at orientation - 1; eight presses go round
    // twice and return to 1.
    const char* expected[][2] = {{"Z [mm]", "J [mm]"}, {"Z [mm]", "S [mm]"}, {"V [mm]", "S [mm]"}, {"V [mm]", "J [mm]"}};
    int orientation = 1;
    for (int press = 0; press < 8; ++press) {
        const std::array<std::string, 2> labels = ReadingLabelTexts(orientation);
        EXPECT_EQ(labels[0], expected[orientation - 1][0]);
        EXPECT_EQ(labels[1], expected[orientation - 1][1]);
        orientation = NextReadingOrientation(orientation);
    }
    EXPECT_EQ(orientation, 1);  // four presses go round
}

TEST_F(DesignationComposeTest, HeightCaptionFollowsPageAndHeightMode)
{
    using P = DesignationPage;
    struct Case {
        P page;
        bool normal, perSystem;
        const char* label;
        const char* hint;
    };
    // With normal heights the caption is the same for every page. Otherwise it names the
    // ellipsoid: Bessel for most pages, and for TopoS42 Kras when perSystem is set and WGS84 when
    // it is not.
    const Case cases[] = {
        {P::Zm, true, true, "Nadm.výška [m]", "nadmořská výška"},
        {P::TopoS42, false, false, "Hel(WGS84) [m]", "elipsoidická výška"},
        {P::Zm, false, true, "Hel(Bessel) [m]", "elipsoidická výška"},
        {P::Smo, false, true, "Hel(Bessel) [m]", "elipsoidická výška"},
        {P::Cadastral2880, false, true, "Hel(Bessel) [m]", "elipsoidická výška"},
        {P::Tl, false, true, "Hel(Bessel) [m]", "elipsoidická výška"},
        {P::TopoS42, false, true, "Hel(Kras) [m]", "elipsoidická výška"},
        {P::TopoWgs, false, true, "Hel(WGS84) [m]", "elipsoidická výška"},
    };
    for (const Case& c : cases) {
        const HeightCaption h = MapPanelHeightCaption(c.page, c.normal, c.perSystem);
        EXPECT_EQ(h.Label, c.label) << static_cast<int>(c.page);
        EXPECT_EQ(h.Hint, c.hint) << static_cast<int>(c.page);
    }
}

TEST_F(DesignationComposeTest, DesignationEditableOnlyWhereAllowed)
{
    using P = DesignationPage;
    struct Case {
        P page;
        bool allow, typed, readOnly;
    };
    // Zm and the topo pages are editable only when allowed. Smo, Cadastral2880 and Tl stay
    // read-only even when allowed, and Tl becomes editable in typed mode without the allowance.
    const Case cases[] = {
        {P::Zm, false, false, true},       {P::Zm, true, false, false},      {P::TopoS42, true, false, false},
        {P::TopoWgs, true, false, false},  {P::TopoWgs, false, false, true}, {P::Smo, true, false, true},
        {P::Cadastral2880, true, false, true}, {P::Tl, true, false, true},   {P::Tl, false, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesignationReadOnly(c.page, c.allow, c.typed), c.readOnly) << static_cast<int>(c.page) << c.allow;
}

TEST_F(DesignationComposeTest, SmoNomenclatureByTheNamingOfTheSetting)
{
    // An unknown town gives an empty nomenclature.
    EXPECT_EQ(SmoNomenclatureOfTown("AŠ", false), "0401");
    EXPECT_EQ(SmoNomenclatureOfTown("BENEŠOV", false), "0707");
    EXPECT_EQ(SmoNomenclatureOfTown("NOWHERE", false), "");
    // A Czech name is not looked up among the federal names where they differ.
    for (const SmoDesignationRow& row : kSmoDesignationTable) {
        if (std::string(row.CzechName) == row.FederalName)
            continue;
        EXPECT_EQ(SmoNomenclatureOfTown(row.FederalName, true), row.Nomenclature);
        EXPECT_NE(SmoNomenclatureOfTown(row.CzechName, true), row.Nomenclature);
        break;
    }
}

TEST_F(DesignationComposeTest, OutputMapCarriesThePageMarks)
{
    using P = DesignationPage;
    struct Case {
        P page;
        const char* designation;
        bool gusterberg;
        const char* name;
        const char* suffix;
        bool wgs;
    };
    // Cadastral names get "G-" or "S-" by the gusterberg flag and Tl names get "T-"; the topo
    // pages add their datum as a suffix, and only TopoWgs sets WgsSheet.
    const Case cases[] = {
        {P::Zm, "12-14", true, "12-14", "", false},
        {P::TopoS42, "M-33-71-A", true, "M-33-71-A", " (S-42)", false},
        {P::TopoWgs, "M-33-071-A", true, "M-33-071-A", " (WGS84)", true},
        {P::Smo, "BRNO 4-7", true, "BRNO 4-7", "", false},
        {P::Cadastral2880, "VS-XII-12-01 (de)", true, "G-VS-XII-12-01 (de)", "", false},
        {P::Cadastral2880, "ZS-IV-05-17 (di)", false, "S-ZS-IV-05-17 (di)", "", false},
        {P::Tl, "DCCC-MC", true, "T-DCCC-MC", "", false},
    };
    for (const Case& c : cases) {
        const OutputMapRequest r = OutputMapRequestFor(c.page, c.designation, c.gusterberg);
        EXPECT_EQ(r.Name, c.name);
        EXPECT_EQ(r.Suffix, c.suffix) << c.name;
        EXPECT_EQ(r.WgsSheet, c.wgs) << c.name;
    }
}

TEST_F(DesignationComposeTest, SettingTheOutputMap)
{
    // Before any map is set the status text reports none.
    EXPECT_EQ(OutputMapStatusText(), "Není nastavena žádná mapa");

    // A success sets the frame's label, kind and scale, raises flags.OutputMapSet, and the status
    // text then quotes the label.
    PanelMessage m = SetOutputMap(DesignationPage::TopoS42, "M-33-71-A", true);
    EXPECT_FALSE(m.Error);
    EXPECT_EQ(m.Text, "Mapa \"M-33-71-A (S-42)\" nastavena pro přepočet");
    EXPECT_TRUE(flags.OutputMapSet);
    EXPECT_EQ(sheetState.SetMapFrame.Label, "M-33-71-A (S-42)");
    EXPECT_EQ(sheetState.SetMapFrame.Kind, 7);
    EXPECT_EQ(sheetState.SetMapFrame.Scale, 50000.0L);
    EXPECT_EQ(OutputMapStatusText(), "Nastavená mapa : \"M-33-71-A (S-42)\"");

    m = SetOutputMap(DesignationPage::TopoWgs, "M-33-071-A", true);
    EXPECT_FALSE(m.Error);
    EXPECT_EQ(sheetState.SetMapFrame.Kind, 12);
    EXPECT_EQ(sheetState.SetMapFrame.Label, "M-33-071-A (WGS84)");

    // After a WGS84 sheet an S-42 sheet is still an S-42 sheet.
    ASSERT_FALSE(SetOutputMap(DesignationPage::TopoS42, "M-33-71-A-c", true).Error);
    EXPECT_EQ(sheetState.SetMapFrame.Kind, 8);
    EXPECT_EQ(sheetState.SetMapFrame.Label, "M-33-71-A-c (S-42)");

    // A typed Tl designation is accepted as typed, with no "T-" and no suffix in the label.
    ASSERT_FALSE(SetOutputMap(DesignationPage::Tl, "620-1100", true).Error);
    EXPECT_EQ(sheetState.SetMapFrame.Label, "620-1100");
    EXPECT_EQ(sheetState.SetMapFrame.Kind, 24);

    // One triangulation sheet of each cadastral system, square and axis-parallel.
    const auto square = [](const char* name, long double west, long double south) {
        constexpr long double kMile = 7585.0L;
        return models::CadastralSheetRecord{
            name, true, {west, west, west - kMile, west - kMile}, {south, south - kMile, south - kMile, south}};
    };
    const models::CadastralSheetRecord gusterberg[] = {square("VS-XII-12", 700000.0L, 1050000.0L)};
    const models::CadastralSheetRecord svatyStepan[] = {square("ZS-IV-05", 560000.0L, 1150000.0L)};
    // Replaces the tables the page searches, since the program's own tables hold no corners and a
    // cadastral map could not be set from them.
    designationState.CadastralSheets = {gusterberg, svatyStepan};
    // The label gains the system mark "[G] " or "[Š] ", and the kind follows the scale of the
    // designation: a sheet gives 15, a 1:720-style part "2/4" in Svatý Štěpán gives 33.
    ASSERT_FALSE(SetOutputMap(DesignationPage::Cadastral2880, "VS-XII-12-01 (de)", true).Error);
    EXPECT_EQ(sheetState.SetMapFrame.Label, "[G] VS-XII-12-01 (de)");
    EXPECT_EQ(sheetState.SetMapFrame.Kind, 15);
    ASSERT_FALSE(SetOutputMap(DesignationPage::Cadastral2880, "ZS-IV-05-17 (di)-2/4", false).Error);
    EXPECT_EQ(sheetState.SetMapFrame.Label, "[Š] ZS-IV-05-17 (di)-2/4");
    EXPECT_EQ(sheetState.SetMapFrame.Kind, 33);
    // The section of one system is not a section of the other.
    EXPECT_TRUE(SetOutputMap(DesignationPage::Cadastral2880, "VS-XII-12-01 (de)", false).Error);

    // A designation of no sheet keeps the map that was set.
    const FixMapRec before = sheetState.SetMapFrame;
    // Each failure returns the same error text and leaves the frame's label and kind, and the set
    // flag, as they were.
    for (const auto& [page, designation] : {std::pair{DesignationPage::Zm, "05-1"},
                                            std::pair{DesignationPage::TopoS42, "M-34-71"},
                                            std::pair{DesignationPage::Smo, "XYZ 1-2"},
                                            std::pair{DesignationPage::Tl, ""}}) {
        m = SetOutputMap(page, designation, true);
        EXPECT_TRUE(m.Error) << designation;
        EXPECT_EQ(m.Text, "Chybný název nebo neexistující mapa");
        EXPECT_EQ(sheetState.SetMapFrame.Label, before.Label);
        EXPECT_EQ(sheetState.SetMapFrame.Kind, before.Kind);
    }
    EXPECT_TRUE(flags.OutputMapSet);
}

TEST_F(DesignationComposeTest, FailedFirstSettingLeavesNoMapSet)
{
    // A failure before any success leaves the flag down and the status text unchanged.
    EXPECT_TRUE(SetOutputMap(DesignationPage::Zm, "12-5", true).Error);
    EXPECT_FALSE(flags.OutputMapSet);
    EXPECT_EQ(OutputMapStatusText(), "Není nastavena žádná mapa");
}

} // namespace
} // namespace zx::test
