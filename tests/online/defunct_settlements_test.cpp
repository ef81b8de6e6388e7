/*
 * Tests ParseDefunctSettlements, which reads lines of the form "name (second name)
 * [category];Y;X;district" and skips lines that open with '#'. It keeps entries in file order,
 * duplicates included. Any damaged line makes it refuse the whole table with an error that names
 * that line. DefunctSettlementsUnavailable turns a parsed table into a hint text that is empty
 * when the table is usable, and DefunctCategoryText names the categories.
 */
#include "online/defunct_settlements.h"

#include "core/text_conversion.h"
#include "core/whole_file.h"

#include <gtest/gtest.h>

#include <string>

namespace zx {
namespace {

// Parsed names come out in Windows-1250, so UTF-8 expectations with Czech letters go through
// Utf8ToCp1250; ASCII ones need no conversion.
std::string Cp(const char8_t* utf8) { return Utf8ToCp1250(reinterpret_cast<const char*>(utf8)); }

TEST(DefunctSettlements, EntriesKeepTheirNamesCategoryAndOrder)
{
    std::string text;
    ASSERT_TRUE(ReadWholeFile(ZX_TEST_DATA_DIR "/defunct/sample.txt", text));
    const DefunctSettlementTable table = ParseDefunctSettlements(text);
    ASSERT_EQ(table.Error, "");
    ASSERT_EQ(table.Entries.size(), 5u);

    const DefunctSettlement& first = table.Entries[0];
    // Label keeps the line's whole name text; Name is the part before the parenthesis and
    // SecondName the part inside it.
    EXPECT_EQ(first.Label, Cp(u8"Ahníkov (Hagensdorf)"));
    EXPECT_EQ(first.Name, Cp(u8"Ahníkov"));
    EXPECT_EQ(first.SecondName, "Hagensdorf");
    EXPECT_EQ(first.Category, 2);
    // Y is the first number of the line and X the second.
    EXPECT_EQ(first.Y, 814757.322L);
    EXPECT_EQ(first.X, 993683.272L);
    EXPECT_EQ(first.District, "Chomutov");

    EXPECT_EQ(table.Entries[1].Name, "Blatný");
    EXPECT_EQ(table.Entries[1].SecondName, "");
    EXPECT_EQ(table.Entries[1].District, "Jablonec nad Nisou");
    // The entry that stands twice stays twice.
    EXPECT_EQ(table.Entries[2].Label, table.Entries[3].Label);
    // Whole metres and one decimal are values too.
    EXPECT_EQ(table.Entries[4].Y, 700000.0L);
    EXPECT_EQ(table.Entries[4].X, 1000000.5L);
}

TEST(DefunctSettlements, SecondNameWithoutBlankAndWindowsLineEnds)
{
    std::string text;
    // The lines end in \r\n, which must not stay on the district.
    ASSERT_TRUE(ReadWholeFile(ZX_TEST_DATA_DIR "/defunct/crlf.txt", text));
    const DefunctSettlementTable table = ParseDefunctSettlements(text);
    ASSERT_EQ(table.Error, "");
    ASSERT_EQ(table.Entries.size(), 1u);
    // Without a blank before the parenthesis the names still split at it.
    EXPECT_EQ(table.Entries[0].Name, "Hagensdorf");
    EXPECT_EQ(table.Entries[0].SecondName, Cp(u8"Ahníkov"));
    EXPECT_EQ(table.Entries[0].District, "Chomutov");
}

TEST(DefunctSettlements, DamagedLineRefusesTheWholeTableNamingTheLine)
{
    const struct {
        const char* line;
        const char* fault;
    } cases[] = {
        {"Blatny;679646.763;970338.739;Jablonec", "chybí kategorie"},
        {"Blatny [7];679646.763;970338.739;Jablonec", "kategorie musí být"},
        {"Blatny [5]679646.763;970338.739;Jablonec", "kategorie musí být"},
        {"Blatny [5];679646.763;Jablonec", "Y;X;okres"},
        {"Blatny [5];679646,763;970338.739;Jablonec", "desetinnou"},
        {"Blatny [5];-679646.763;970338.739;Jablonec", "desetinnou"},
        {"Blatny [5];679646.;970338.739;Jablonec", "desetinnou"},
        {"Blatny [5];970338.739;679646.763;Jablonec", "neleží"},  // Y and X swapped
        {"Blatny [5];679646.763;970338.739;", "chybí okres"},
        {"Blatny (Blatten [5];679646.763;970338.739;Jablonec", "závorku"},
        {" (Blatten) [5];679646.763;970338.739;Jablonec", "chybí název"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string text = std::string("# comment\nAhnikov [2];814757.322;993683.272;Chomutov\n") + c.line + "\n";
        const DefunctSettlementTable table = ParseDefunctSettlements(text);
        EXPECT_TRUE(table.Entries.empty());
        EXPECT_NE(table.Error.find("Tabulka zaniklých sídel je poškozená (řádek 3: "), std::string::npos) << table.Error;
        EXPECT_NE(table.Error.find(c.fault), std::string::npos) << table.Error;
    }
}

// The hint of the controls that need the table names it and says what is wrong.
TEST(DefunctSettlements, UnavailableReasonNamesTheTable)
{
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"Ahnikov [2];814757.322;993683.272;Chomutov\n", ""},
        {"# no entries\n", "Nedostupné: tabulka zaniklých sídel (defunct_settlements.txt) je v této verzi programu prázdná."},
        {"Blatny;679646.763;970338.739;Jablonec\n", "Nedostupné: Tabulka zaniklých sídel je poškozená (řádek 1: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A sound table gives an empty reason, an empty table names its file, and a damaged one
        // repeats its Error after the prefix.
        const std::string reason = DefunctSettlementsUnavailable(ParseDefunctSettlements(c.text));
        // Only the expected prefix is compared, since a damaged table's reason goes on with the
        // fault text; the next check makes an empty expectation require an empty reason.
        EXPECT_EQ(reason.substr(0, std::string(c.reason).size()), c.reason);
        EXPECT_EQ(reason.empty(), std::string(c.reason).empty());
    }
}

TEST(DefunctSettlements, BuiltInTableIsSoundAndCategoriesHaveTheirTexts)
{
    // The shipped file must read without fault; its entries are not public.
    EXPECT_EQ(DefunctSettlements().Error, "");
    // Every shipped entry's category must have a text.
    for (const DefunctSettlement& entry : DefunctSettlements().Entries)
        EXPECT_FALSE(DefunctCategoryText(entry.Category).empty());

    EXPECT_EQ(DefunctCategoryText(1), "zaniklá obec");
    EXPECT_EQ(DefunctCategoryText(4), "zaniklý dvůr");
    EXPECT_EQ(DefunctCategoryText(6), "zaniklá hájovna");
    // Values outside the known categories give an empty text.
    EXPECT_EQ(DefunctCategoryText(0), "");
    EXPECT_EQ(DefunctCategoryText(7), "");
}

} // namespace
} // namespace zx
