#include "platform/text_qt.h"

#include <gtest/gtest.h>

#include <string>

namespace zx {
namespace {

TEST(TextQt, ConvertsCzechTextBothWays)
{
    const QString shown = QString::fromUtf16(u"Žluťoučký kůň úpěl ďábelské ódy, 45° €");
    EXPECT_EQ(Cp1250ToQString("Žluťoučký kůň úpěl ďábelské ódy, 45° €"), shown);
    EXPECT_EQ(QStringToCp1250(shown), "Žluťoučký kůň úpěl ďábelské ódy, 45° €");
    EXPECT_TRUE(Cp1250ToQString("").isEmpty());
    EXPECT_EQ(QStringToCp1250(QString()), "");
}

TEST(TextQt, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const QString text = Cp1250ToQString(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(QStringToCp1250(text), all);
}

TEST(TextQt, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach)
{
    // à, the CJK letter and the emoji (a surrogate pair) have no byte; ł has.
    // (Outside the test macros: their message text is Windows-1250.)
    const QString foreign = QString::fromUtf16(u"à中ł😀!");
    EXPECT_EQ(QStringToCp1250(foreign), "??ł?!");
}

} // namespace
} // namespace zx
