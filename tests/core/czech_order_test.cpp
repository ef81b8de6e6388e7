#include "core/czech_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Narrow literals are Windows-1250 bytes.
namespace zx {
namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

TEST(CzechOrder, PairsOfTexts)
{
    struct Case {
        const char *a, *b;
        int sign;
    } const cases[] = {
        // CH is a letter of its own, after H; Č is not C.
        {"HUMPOLEC", "CHEB", -1},
        {"CHEB", "JIHLAVA", -1},
        {"CHEB", "ČESKÁ LÍPA", 1},
        {"CZ", "CH", -1},
        {"SHA", "SCHA", -1},
        {"SCHA", "SIA", -1},
        {"ČHA", "CIA", 1},
        {"Čh", "Ci", 1},
        // Č, Ř, Š, Ž are letters after their base letters.
        {"CZ", "Č", -1},
        {"CESKA", "ČÁSLAV", -1},
        {"RAKOVNÍK", "ŘÍČANY", -1},
        {"SVITAVY", "ŠUMPERK", -1},
        {"ZLÍN", "ŽATEC", -1},
        // Other accents decide only between texts otherwise equal.
        {"VELKA", "VELKÁ", -1},
        {"VELKÁ", "VELKB", -1},
        {"ÁB", "AC", -1},
        {"DA", "ĎA", -1},
        {"ĎA", "DAČICE", -1},
        {"DÉČÍN", "DĚČÍN", -1},
        {"ÚSTÍ", "ŮSTÍ", -1},
        {"USTI", "ÚSTÍ", -1},
        {"YA", "ÝA", -1},
        {"ÓA", "ÔA", -1},
        // Letter case aside, also in the letter CH.
        {"beroun", "BEROUN", 0},
        {"velká", "VELKÁ", 0},
        {"Cheb", "CHEB", 0},
        {"cHeb", "cheb", 0},
        {"žatec", "ŽATEC", 0},
        // Digits one by one, before the letters; blanks and punctuation first.
        {"A10", "A2", -1},
        {"0401", "0707", -1},
        {"1A", "A", -1},
        {"A9", "AA", -1},
        {"BRUMOV", "BRUMOV - BYLNICE", -1},
        {"BRUMOV - BYLNICE", "BRUMOVA", -1},
        {"NOVÉ MĚSTO NA MORAVĚ", "NOVÉ MESTO NAD VÁHOM", -1},
        {"A B", "A-1", -1},
        {"A-1", "A.B", -1},
        {"A.B", "A10", -1},
        // A shorter text before its continuations.
        {"AŠ", "AŠA", -1},
        {"MOST", "MOSTY", -1},
        {"", "A", -1},
        {"", "", 0},
        // The soft hyphen and control characters do not count.
        {"A\xAD" "B", "AB", 0},
        {"A\x01" "B", "AB", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(CompareCzechText(c.a, c.b)), c.sign) << c.a << " / " << c.b;
        EXPECT_EQ(Sign(CompareCzechText(c.b, c.a)), -c.sign) << c.b << " / " << c.a;
    }
}

// A list in Czech order; the texts of one inner list are equal.
TEST(CzechOrder, RanksFollowTheOrderAndShareThemForEqualTexts)
{
    const std::vector<std::vector<std::string>> ordered = {
        {"0401"}, {"A 1"}, {"A10"}, {"A2"}, {"AA"}, {"ÁA"}, {"ÄA"}, {"AS"}, {"AŠ", "aš"}, {"BRUMOV"},
        {"BRUMOV - BYLNICE"}, {"CELÁKOVICE"}, {"CZ"}, {"ČÁSLAV"}, {"ČESKÁ LÍPA", "Česká Lípa"}, {"DA"}, {"ĎA"},
        {"DAČICE"}, {"HRADEC"}, {"HUMPOLEC"}, {"CHEB", "Cheb", "cheb"}, {"CHOTĚBOŘ"}, {"IA"}, {"JIHLAVA"},
        {"LA"}, {"ĹA"}, {"ĽA"}, {"ŘÍČANY"}, {"SVITAVY"}, {"ŠUMPERK"}, {"USTI"}, {"ÚSTÍ"}, {"ŮSTÍ"}, {"Y"},
        {"Ý"}, {"ZLÍN"}, {"ŽATEC"},
    };
    // Shuffled by a fixed step through the flat list.
    std::vector<std::string> texts;
    std::vector<int> expected;
    for (std::size_t group = 0; group < ordered.size(); ++group)
        for (const std::string& text : ordered[group]) {
            texts.push_back(text);
            expected.push_back(static_cast<int>(group));
        }
    std::vector<std::string> shuffledTexts;
    std::vector<int> shuffledExpected;
    for (std::size_t k = 0, i = 0; k < texts.size(); ++k, i = (i + 17) % texts.size()) {
        shuffledTexts.push_back(texts[i]);
        shuffledExpected.push_back(expected[i]);
    }
    ASSERT_EQ(texts.size() % 17 != 0, true);  // the step visits every text once
    EXPECT_EQ(CzechOrderRanks(shuffledTexts), shuffledExpected);
    EXPECT_TRUE(CzechOrderRanks({}).empty());
}

} // namespace
} // namespace zx
