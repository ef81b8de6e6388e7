#include "core/c_format.h"
#include "core/numeric_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace zx {
namespace {

// The decimal comma in force for one test, as a print or file dialog may leave it.
class UnderCzechLocale : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(std::setlocale(LC_ALL, "cs_CZ.UTF-8"), nullptr); }
    void TearDown() override { std::setlocale(LC_ALL, kept_.c_str()); }
    static std::string DecimalPoint() { return std::localeconv()->decimal_point; }

private:
    std::string kept_ = std::setlocale(LC_ALL, nullptr);
};

TEST_F(UnderCzechLocale, FormatInCWritesPrintfsCDigitsAndLeavesTheLocale)
{
    ASSERT_EQ(DecimalPoint(), ",");
    struct Case {
        std::string got, expected;
    };
    const Case cases[] = {
        {FormatInC("%.15Lg", 50.0833333333333L), "50.0833333333333"},
        {FormatInC("[%d] %12.3Lf", 7, -745600.25L), "[7]  -745600.250"},
        {FormatInC("%.15g", 1e-20), "1e-20"},
        {FixedInC(-0.0L, 6, 2), " -0.00"},  // printf keeps the sign of a negative zero
        {FixedInC(1043000.125L, 12, 3), " 1043000.125"},
        {FixedInC(1e30L, 0, 1), "1000000000000000000024696061952.0"},  // past the fast writer
        {FixedInC(NAN, 5, 1), "  nan"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
    // Longer than the first buffer.
    const std::string wide = FormatInC("%200.3f", 1.5);
    EXPECT_EQ(wide.size(), 200u);
    EXPECT_EQ(wide.substr(195), "1.500");
    EXPECT_EQ(DecimalPoint(), ",");
}

TEST_F(UnderCzechLocale, ScopeSwitchesThisThreadToCAndBack)
{
    {
        const CLocaleScope inC;
        EXPECT_EQ(DecimalPoint(), ".");
    }
    EXPECT_EQ(DecimalPoint(), ",");
}

TEST_F(UnderCzechLocale, StartUpRuleKeepsOnlyTheNumbersInC)
{
    KeepNumbersInCLocale();
    EXPECT_EQ(DecimalPoint(), ".");
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), "C");
    EXPECT_EQ(std::string(std::setlocale(LC_CTYPE, nullptr)), "cs_CZ.UTF-8");
}

} // namespace
} // namespace zx
