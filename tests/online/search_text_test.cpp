#include "online/search_text.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(SearchText, KeywordIsTheLongestWordUnlessItIsAnAdjective)
{
    const struct {
        const char* text;
        const char* keyword;
    } cases[] = {
        {"Nová Lhota", "Lhota"},
        {"Velká Bíteš", "Bíteš"},        // the first longest word is an adjective
        {"Nová Ves", "Nová"},            // "Ves" is not longer than 3 letters
        {"Kladno", "Kladno"},            // no blank: the text goes whole
        {"  Dolní   Lhota nad Ohří ", "Ohří"},  // Dolní, the first longest, gives way to the last word over 3 letters
        {"NOVÁ Bystřice", "Bystřice"},
        {"Horní Nová Ves", "Nová"},      // Horní gives way to Nová; the adjective list has passed Nová by then
        {"a b", "qqqqq"},                // single letters find nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(PickSearchKeyword(c.text), c.keyword) << c.text;
}

TEST(SearchText, NamesCompareUpperCasedUnderEachMode)
{
    const struct {
        const char* name;
        const char* text;
        int mode;
        bool matches;
    } cases[] = {
        {"Bílá Hora", "hora", kMatchEnds, true},
        {"Horažďovice", "hora", kMatchEnds, false},
        {"Horažďovice", "HORAŽĎ", kMatchBegins, true},
        {"Žďár nad Sázavou", "žďár nad sázavou", kMatchEqual, true},
        {"Žďár nad Sázavou", "Žďár", kMatchEqual, false},
        {"Nové Město na Moravě", "město", kMatchContains, true},
        {"Nové Město", "ves", kMatchContains, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameMatches(c.name, c.text, c.mode), c.matches) << c.name << " / " << c.text << " / " << c.mode;
}

TEST(SearchText, ShortTextsOnlyForTheTwoLetterTowns)
{
    const struct {
        const char* text;
        bool taken;
    } cases[] = {
        {"Aš", true}, {"aš", true}, {"EŠ", true}, {"eš", true}, {"Ab", false}, {"   ", false}, {"", false},
        {" ab ", false}, {"Abc", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSearchTextLongEnough(c.text), c.taken) << '"' << c.text << '"';
    EXPECT_EQ(ReduceBlankRuns("Nová   Ves  u Prahy"), "Nová Ves u Prahy");
}

} // namespace
} // namespace zx
