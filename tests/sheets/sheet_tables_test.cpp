/*
 * Checks the compiled sheet tables against their invariants and against spot values. These cover
 * the SMO-5 town blocks on their grid, the federal town table that renames seven blocks, and the
 * designation rows that follow the Czech table. They also cover the triangulation nomenclature
 * squares, the ZM 1:10 000 edge-sheet and training-area lookups, and the catalogue's short labels
 * and series names. Rows are addressed by 1-based positions where the test data gives them.
 */
#include "sheets/sheet_catalogue.h"
#include "sheets/smo_towns.h"
#include "sheets/triangulation_sheets.h"
#include "sheets/zm_sheets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace zx {
namespace {

TEST(SmoTownTables, BlocksTileTheGridWithoutOverlap)
{
    // Distinct origins on the 20 km × 25 km grid: no point lies in more than
    // four SMO-5 sheets.
    std::set<std::pair<int, int>> origins;
    for (const SmoTownRow& town : kSmoTownsCzech) {
        // Origins step by 20 from 920 in X and by 25 from 900 in Y. For example, an OriginX of 960
        // passes and 950 does not.
        EXPECT_EQ((town.OriginX - 920) % 20, 0) << town.Name;
        EXPECT_EQ((900 - town.OriginY) % 25, 0) << town.Name;
        origins.insert({town.OriginX, town.OriginY});
    }
    // The set removes duplicates, so its size equals the town count only if no two towns share an
    // origin.
    EXPECT_EQ(origins.size(), static_cast<std::size_t>(kSmoTownCount));
}

TEST(SmoTownTables, FederalTableRenamesSevenBlocksInPlaceOfTheirNames)
{
    struct Renamed {
        int position;
        const char* federal;
        const char* czech;
    } const renamed[] = {
        {56, "IĹAVA", "BRUMOV - BYLNICE"}, {106, "MORAVSKÝ SVÄTÝ JÁN", "HRADISKO"}, {18, "BYTČA", "SKALIČÍ"},
        {115, "NOVÉ MESTO NAD VÁHOM", "STRÁNÍ"}, {108, "MYJAVA", "VELKÁ NAD VELIČKOU"},
        {94, "MAKOV", "VELKÉ KARLOVICE"}, {20, "ČADCA", "VELKÝ POLOM"},
    };
    std::set<std::pair<int, int>> federalOrigins;
    for (const SmoTownRow& town : kSmoTownsFederal)
        federalOrigins.insert({town.OriginX, town.OriginY});
    // The federal table must have as many distinct origins as there are towns, just as the Czech
    // one does.
    EXPECT_EQ(federalOrigins.size(), static_cast<std::size_t>(kSmoTownCount));
    for (const Renamed& r : renamed) {
        // Positions are 1-based.
        const SmoTownRow& federal = kSmoTownsFederal[r.position - 1];
        EXPECT_STREQ(federal.Name, r.federal);
        bool found = false;
        // The renamed federal row must sit at the origin of the Czech block whose name it
        // replaces.
        for (const SmoTownRow& czech : kSmoTownsCzech) {
            if (std::strcmp(czech.Name, r.czech) == 0) {
                EXPECT_EQ(czech.OriginX, federal.OriginX) << r.czech;
                EXPECT_EQ(czech.OriginY, federal.OriginY) << r.czech;
                found = true;
            }
        }
        EXPECT_TRUE(found) << r.czech;
    }
    // The other rows keep their Czech order.
    EXPECT_STREQ(kSmoTownsFederal[0].Name, "AŠ");
    EXPECT_STREQ(kSmoTownsFederal[12].Name, "BRUNTÁL");
    EXPECT_STREQ(kSmoTownsFederal[201].Name, "ŽLUTICE");
}

TEST(SmoTownTables, DesignationRowsFollowTheCzechTable)
{
    struct Row {
        int index;
        const char* czech;
        const char* federal;
        const char* nomenclature;
        const char* abbreviation;
    } const rows[] = {
        {1, "AŠ", "AŠ", "0401", "AS"},
        {11, "BRNO", "BRNO", "1213", "BRNO"},
        {183, "VELKÝ POLOM", "ČADCA", "1119", "VPOL"},
        {202, "ŽLUTICE", "ŽLUTICE", "0503", "ZLUT"},
    };
    for (const Row& r : rows) {
        // Row indices are 1-based.
        const SmoDesignationRow& d = kSmoDesignationTable[r.index - 1];
        EXPECT_STREQ(d.CzechName, r.czech);
        EXPECT_STREQ(d.FederalName, r.federal);
        EXPECT_STREQ(d.Nomenclature, r.nomenclature);
        EXPECT_STREQ(d.Abbreviation, r.abbreviation);
    }
    // The designation table's Czech names follow the Czech town table row for row.
    for (int i = 0; i < kSmoTownCount; ++i)
        EXPECT_STREQ(kSmoDesignationTable[i].CzechName, kSmoTownsCzech[i].Name);
}

TEST(TriangulationTables, NomenclatureBlocksAreDistinctFiftyKilometreSquares)
{
    std::set<std::string> codes;
    std::set<std::pair<int, int>> corners;
    for (const TriangulationBlock& b : TriangulationNomenclatureTable) {
        codes.insert(b.Code);
        corners.insert({b.West, b.South});
        // Both the west and the south edge of each block are multiples of 50.
        EXPECT_EQ(b.West % 50, 0) << b.Code;
        EXPECT_EQ(b.South % 50, 0) << b.Code;
    }
    // Codes and corners must both be unique: no two blocks share a code or a square.
    EXPECT_EQ(codes.size(), static_cast<std::size_t>(kTriangulationBlockCount));
    EXPECT_EQ(corners.size(), static_cast<std::size_t>(kTriangulationBlockCount));
}

TEST(ZmSheetLists, EdgeSheetsAndTrainingAreas)
{
    struct Case {
        const char* code;
        bool edge;
        const char* replacement;
        bool vvp;
    } const cases[] = {
        {"11-11-22", true, "11-11-23", false}, {"16-33-21", true, "26-11-01", false},
        {"11-32-23", true, "11-32-24", false}, {"11-11-23", false, "", false},
        {"22-12-02", false, "", true},         {"24-23-25", false, "", true},
        {"22-12-05", false, "", false},        {"22-12-02 (VVP)", false, "", false},
    };
    for (const Case& c : cases) {
        // The replacement starts as non-empty, so the test sees that a non-edge code clears it to
        // empty.
        std::string replacement = "stale";
        EXPECT_EQ(FixZm10SheetCode(c.code, replacement), c.edge) << c.code;
        EXPECT_EQ(replacement, c.replacement) << c.code;
        // A code with a suffix added is not found in either list; only the bare code is.
        EXPECT_EQ(IsZm10SheetInVvp(c.code), c.vvp) << c.code;
    }
}

TEST(SheetCatalogue, ShortLabelsAreSixCharactersWhereTheyExist)
{
    for (int kind = 1; kind <= kSheetKindCount; ++kind) {
        const std::size_t length = std::strlen(SheetListLabels[kind]);
        // Kinds 10 to 16, and every kind from 32 on, have no short label.
        const bool none = (kind >= 10 && kind <= 16) || kind >= 32;
        // "[SMO50]" is one longer, as the program shows it.
        const std::size_t expected = none ? 0u : kind == 22 ? 7u : 6u;
        EXPECT_EQ(length, expected) << kind;
    }
    // Long names are indexed by the same kind numbers, starting from 1.
    EXPECT_STREQ(SeriesLongNames[1], "základní mapa 1:200 000");
    EXPECT_STREQ(SeriesLongNames[29], "vojenská topografická mapa 1: 100 000 v systému WGS84");
}

} // namespace
} // namespace zx
