/*
 * Tests the pure helpers behind the sheet dialogs: popup texts for list rows, the sheet dimension
 * table, side and corner texts built from a finder sheet list, the SMO designation table with its
 * Czech ordering, and KFME designation building. Each test calls the helpers directly on literals
 * or on a SheetListArray filled by hand, so no state passes between tests. SetSheet supplies the
 * axis-parallel sheets that CollectSheetCorners reads.
 */
#include "core/czech_order.h"
#include "sheets/kfme_designation.h"
#include "sheets/sheet_corners.h"
#include "sheets/sheet_dimensions.h"
#include "sheets/sheet_popups.h"
#include "sheets/smo_table_sort.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zx {
namespace {

TEST(SheetPopups, MainListRowsNameTheirSeries)
{
    struct Case {
        const char* row;
        const char* text;
    };
    // Each row is paired with its expected popup text. The last three rows expect an empty text:
    // an unknown prefix, an empty row, and a prefix with nothing after it.
    const Case cases[] = {
        {"TL20  3545                    12.00   34.00", "triangulační list 1: 20 000"},
        {"ZM200 12                      1.00    2.00", "základní mapa 1:200 000"},
        {"TM0.5 M-33-78-A-b-4-I-1       1.00    2.00", "vojenská topografická mapa 1: 500"},
        {"NTL   3545                    1.00    2.00", "nomenklatura evidenčních jednotek (triang. listů) 1: 20 000"},
        // The WGS84 TOPO rows are recognised by their own mark, not by position.
        {"TM50  M-33-78-A [WGS84]      12.00   34.00", "vojenská topografická mapa 1: 50 000 v systému WGS84"},
        {"TM100 M-33-78 * [WGS84]      12.00   34.00", "vojenská topografická mapa 1: 100 000 v systému WGS84"},
        {"TM50  M-33-78-A               12.00   34.00", "vojenská topografická mapa 1: 50 000"},
        {"XX    12", ""},
        {"", ""},
        {"ZM10", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainSheetListPopupText(c.row), c.text) << c.row;
}

TEST(SheetPopups, GroupedListsRespondOnTheirNameRowsOnly)
{
    EXPECT_EQ(SmoListPopupText(1), "státní mapa odvozená 1: 50 000");
    EXPECT_EQ(SmoListPopupText(4), "státní mapa odvozená 1: 5 000");
    EXPECT_EQ(SmoListPopupText(19), "základní (katastrální) mapa velkého měřítka 1: 200");
    // Positions next to the name rows, past the list and negative ones all give an empty text.
    for (int position : {0, 2, 3, 5, 20, 22, -2})
        EXPECT_EQ(SmoListPopupText(position), "") << position;

    // The first argument switches between the two cadastral lists, so the same position is read
    // against a different list.
    EXPECT_EQ(CadastralListPopupText(false, 2), "sáhová katastrální mapa 1: 2880 - systém Gusterberg");
    EXPECT_EQ(CadastralListPopupText(true, 8), "sáhová katastrální mapa 1: 720 - systém Svatý Štěpán");
    for (int position : {1, 3, 4, 6, 9, 11})
        EXPECT_EQ(CadastralListPopupText(false, position), "") << position;
}

TEST(SheetDimensions, TableRows)
{
    // Rows are checked by index, so reordering the table breaks these expectations.
    EXPECT_STREQ(SheetDimensionTable.front().Series, "základní mapa 1:200 000");
    EXPECT_STREQ(SheetDimensionTable[6].Width, "500");
    EXPECT_STREQ(SheetDimensionTable[18].Height, "463.4");
    EXPECT_STREQ(SheetDimensionTable.back().Series, "nomenklatura evidenčních jednotek (triang. listů) 1: 20 000");
}

// Fills slot 1 (slots are 1-based) and sets Count to 1. For example, y0 700000, width 1000 and x0
// 1000000, height 1000 give C1 = (701000, 1001000) and C3 = (700000, 1000000).
void SetSheet(reclist& r, const char* name, long double y0, long double x0, long double width, long double height)
{
    // C1 south-west, C2 north-west, C3 north-east, C4 south-east; Y grows westward, X southward.
    r.Count = 1;
    r.Names[1] = name;
    r.C1Y[1] = y0 + width;
    r.C1X[1] = x0 + height;
    r.C2Y[1] = y0 + width;
    r.C2X[1] = x0;
    r.C3Y[1] = y0;
    r.C3X[1] = x0;
    r.C4Y[1] = y0;
    r.C4X[1] = x0 + height;
}

TEST(SheetCorners, FirstSheetOfEverySeriesInWindowOrder)
{
    SheetListArray list;
    // Kinds 1 to 5 all get the name "ZM", so five entries are expected.
    for (int kind = 1; kind <= 5; ++kind)
        SetSheet(list[static_cast<std::size_t>(kind)], "ZM", 700000, 1000000, 1000, 1000);
    EXPECT_EQ(CollectSheetCorners(list).size(), 5u) << "a point with ZM sheets only";

    SetSheet(list[6], "BENE47", 740000, 1050000, 2500, 2000);
    SetSheet(list[30], "M-33-78-A", 700000, 1000000, 1000, 1000);
    SetSheet(list[21], "M-33-78", 700000, 1000000, 1000, 1000);
    // Count stays 1, so this second name must not appear among the entries.
    list[21].Names[2] = "second sheet, never shown";
    const std::vector<SheetCornerEntry> entries = CollectSheetCorners(list);
    std::vector<std::string> names;
    for (const SheetCornerEntry& e : entries)
        names.push_back(e.Name);
    // Entries follow the window's order rather than kind order: kinds 1–5, then 21, then 30 with "
    // [WGS84]" appended, and kind 6 last.
    EXPECT_EQ(names, (std::vector<std::string>{"ZM", "ZM", "ZM", "ZM", "ZM", "M-33-78", "M-33-78-A [WGS84]", "BENE47"}));
}

TEST(SheetCorners, Smo5SheetSidesAndCorners)
{
    SheetListArray list;
    SetSheet(list[6], "BENE47", 740000, 1050000, 2500, 2000);
    const SheetCornerEntry e = CollectSheetCorners(list).at(0);
    // Sides are in mm at the sheet's scale. 2500 m at 1:5000 is 500 mm, and 2000 m is 400 mm. Left
    // and right follow the X extent. Passing true adds a second space after "Levá" so that the
    // labels align.
    EXPECT_EQ(e.Scale, 5000.0L);
    EXPECT_EQ(SheetSideTexts(e, true),
              (std::array<std::string, 4>{"Levá  - 400.00", "Horní - 500.00", "Pravá - 400.00", "Dolní - 500.00"}));
    EXPECT_EQ(SheetSideTexts(e, false)[0], "Levá - 400.00");
    const std::array<std::string, 8> corners = SheetCornerTexts(e);
    // Each corner is printed 12 characters wide with 3 decimals. C2Y is y0 + width = 742500, and
    // C1X is x0 + height = 1052000.
    EXPECT_EQ(corners[0], "  742500.000");  // upper left Y = C2
    EXPECT_EQ(corners[1], " 1050000.000");
    EXPECT_EQ(corners[2], "  740000.000");  // upper right = C3
    EXPECT_EQ(corners[5], " 1052000.000");  // lower left X = C1
    // A corner just above a tie of the third decimal, whose double lies below.
    SheetCornerEntry beside = e;
    // The expected ".009" shows that the text is rounded from the long double value.
    beside.CornerY[1] = 742544.0085L;
    EXPECT_EQ(SheetCornerTexts(beside)[0], "  742544.009");
}

TEST(SheetCorners, LargeScaleSheetsUseTheirOwnScale)
{
    // A KM sheet 1:2000 is 1250 m × 1000 m, 625 × 500 mm; a 1:200 sheet 125 m × 100 m.
    SheetListArray list;
    SetSheet(list[10], "KM2000", 740000, 1050000, 1250, 1000);
    SetSheet(list[14], "KM200", 740000, 1050000, 125, 100);
    // Kind 10 comes before kind 14. The top of the KM2000 sheet is 1250 m / 2000 = 625 mm, and the
    // left side of KM200 is 100 m / 200 = 500 mm.
    const std::vector<SheetCornerEntry> entries = CollectSheetCorners(list);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(SheetSideTexts(entries[0], false)[1], "Horní - 625.00");
    EXPECT_EQ(SheetSideTexts(entries[1], false)[0], "Levá - 500.00");
}

TEST(SmoTable, RowsAndSorting)
{
    std::vector<SmoTableRow> rows = SmoDesignationRows();
    // The row count and the first row pin the built-in table exactly.
    ASSERT_EQ(rows.size(), 202u);
    EXPECT_EQ(rows[0], (SmoTableRow{"AŠ", "AŠ", "0401", "AS"}));

    SortSmoTableByColumn(rows, 1);  // federal names
    SortSmoTableByColumn(rows, 2);  // nomenclature
    const auto position = [&](const char* name) {
        return std::find_if(rows.begin(), rows.end(), [&](const SmoTableRow& r) { return r[0] == name; }) - rows.begin();
    };
    EXPECT_LT(position("AŠ"), position("BENEŠOV"));
    for (std::size_t k = 1; k < rows.size(); ++k)
        EXPECT_LE(CompareCzechText(rows[k - 1][2], rows[k][2]), 0) << k;

    // After this sort, CH must fall between H and I, and Č must fall before CH.
    SortSmoTableByColumn(rows, 0);
    for (std::size_t k = 1; k < rows.size(); ++k)
        EXPECT_LE(CompareCzechText(rows[k - 1][0], rows[k][0]), 0) << rows[k - 1][0] << " / " << rows[k][0];
    // The letter CH stands between H and I.
    EXPECT_EQ(position("HUSTOPEČE") + 1, position("CHEB"));
    EXPECT_EQ(position("CHOTĚBOŘ") + 1, position("JABLUNKOV"));
    EXPECT_GT(position("CHEB"), position("ČESKÉ BUDĚJOVICE"));
    EXPECT_LT(position("ČESKÉ BUDĚJOVICE"), static_cast<std::ptrdiff_t>(rows.size()));
}

TEST(SmoTable, CzechOrder)
{
    struct Case {
        const char *a, *b;
        int sign;
    };
    // These cases cover several rules: Č, Ř, Š and Ž follow their base letters; case is ignored;
    // an accent decides only when the letters tie (VELKÁ > VELKA but < VELKB); and a shorter
    // prefix sorts first.
    const Case cases[] = {
        {"CHEB", "ČESKÁ LÍPA", 1},  {"ČESKÁ LÍPA", "DAČICE", -1}, {"ŠUMPERK", "SVITAVY", 1},
        {"HUMPOLEC", "CHEB", -1},   {"CHEB", "JIHLAVA", -1},
        {"RAKOVNÍK", "ŘÍČANY", -1}, {"ZLÍN", "ŽATEC", -1},       {"beroun", "BEROUN", 0},
        {"VELKÁ", "VELKA", 1},      {"VELKÁ", "VELKB", -1},      {"AŠ", "AŠA", -1},
    };
    for (const Case& c : cases) {
        const int result = CompareCzechText(c.a, c.b);
        // CompareCzechText's magnitude is not fixed, so only its sign is compared.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " / " << c.b;
    }
}

TEST(KfmeDesignation, ComposedFromThePageChoices)
{
    struct Case {
        KfmeDepth depth;
        KfmeDesignationParts parts;
        const char* text;
    };
    // Depth decides how many parts are used, so BaseField ignores the other parts. With the flag
    // set, the two-digit part follows the base field without a slash ("5952b12"); otherwise a "/"
    // comes after the base field.
    const Case cases[] = {
        {KfmeDepth::BaseField, {"4851", "a", "1", "A", false}, "4851"},
        {KfmeDepth::FirstDivision, {"4851", "c", "1", "A", false}, "4851/c"},
        {KfmeDepth::SecondDivision, {"5952", "b", "12", "A", true}, "5952b12"},
        {KfmeDepth::SecondDivision, {"5952", "b", "1", "A", false}, "5952/b1"},
        {KfmeDepth::ThirdDivision, {"5952", "a", "1", "A", false}, "5952/a1A"},
        {KfmeDepth::ThirdDivision, {"5952", "2", "3", "4", false}, "5952/234"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComposeKfmeDesignation(c.depth, c.parts), c.text);
}

TEST(KfmeDesignation, ListItems)
{
    const std::vector<std::string>& fields = KfmeBaseFieldItems();
    // There are 738 base fields, and as plain strings they are sorted. The count of "5566" checks
    // that field 5566 is left out, while its neighbour is present.
    ASSERT_EQ(fields.size(), 738u);
    EXPECT_EQ(fields.front(), "4851");
    EXPECT_EQ(fields.back(), "7454");
    EXPECT_TRUE(std::is_sorted(fields.begin(), fields.end()));
    EXPECT_EQ(std::count(fields.begin(), fields.end(), "5566"), 0) << "a gap in row 55";
    EXPECT_EQ(std::count(fields.begin(), fields.end(), "5567"), 1);
    // With true, the part list holds 25 two-digit items starting at "01"; with false, it holds the
    // four single digits.
    EXPECT_EQ(KfmePartItems(true).size(), 25u);
    EXPECT_EQ(KfmePartItems(true).front(), "01");
    EXPECT_EQ(KfmePartItems(false), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(KfmeQuadrantItems(false), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(KfmeThirdItems(true), (std::vector<std::string>{"A", "B", "C", "D"}));
}

} // namespace
} // namespace zx
