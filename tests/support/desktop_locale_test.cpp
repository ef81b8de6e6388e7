// Built into every test program: the tests are meant to run under a Czech
// desktop's locale (ctest sets LANG and LC_ALL to cs_CZ.UTF-8), and a machine
// without that locale would silently run them under "C" instead.
#include <gtest/gtest.h>

#include <clocale>
#include <langinfo.h>
#include <locale.h>
#include <string>

TEST(DesktopLocale, CzechLocaleIsInForceWithNumbersInC)
{
    const char* ctype = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(ctype, nullptr);
    EXPECT_EQ(std::string(ctype), "cs_CZ.UTF-8")
        << "run the tests with LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8; tools/setup installs the locale";
    // The locale really has the decimal comma that the number writers must not follow...
    const locale_t czech = newlocale(LC_NUMERIC_MASK, "cs_CZ.UTF-8", locale_t{});
    ASSERT_NE(czech, locale_t{}) << "the locale cs_CZ.UTF-8 is not installed (tools/setup)";
    EXPECT_EQ(std::string(nl_langinfo_l(RADIXCHAR, czech)), ",");
    freelocale(czech);
    // ...and the program's start-up rule kept the numbers in "C".
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), "C");
}
