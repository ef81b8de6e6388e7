// Telling a UTF-8 text input from a Windows-1250 one by its bytes.

#include "core/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace zx {
namespace {

TEST(TextEncoding, Utf8OnlyWhenValidWithAMultiByteSequenceOrAMark)
{
    const struct {
        const char* what;
        std::string bytes;
        bool utf8;
    } cases[] = {
        {"UTF-8 Czech name", "Sn\xC4\x9B\xC5\xBEka 1;50.73;15.74", true},
        {"byte-order mark, ASCII after it", "\xEF\xBB\xBF" "A;1;2", true},
        {"en dash", "Praha \xE2\x80\x93 Star\xC3\xA9 M\xC4\x9Bsto", true},
        {"four-byte sequence", "\xF0\x9F\x97\xBA mapa", true},
        {"ASCII only: the same either way", "A;742000;1044000", false},
        {"empty", "", false},
        {"Windows-1250 Czech name", "Sn\xEC\x9Eka 1;50.73;15.74", false},
        {"Windows-1250 lone accented letter", "\xE8\xE1p", false},
        {"Windows-1250 pair that looks like a lead and continuation", "\xC8\xA9", true},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three-byte", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
        {"sequence cut short by the end", "Sn\xC4", false},
        {"lone continuation byte", "a\x80z", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsUtf8Text(c.bytes), c.utf8) << c.what;
}

TEST(TextEncoding, InputInWindows1250)
{
    EXPECT_EQ(TextInputToCp1250("Sn\xC4\x9B\xC5\xBEka"), "Sn\xEC\x9Eka");
    EXPECT_EQ(TextInputToCp1250("\xEF\xBB\xBF" "A;1"), "A;1");
    EXPECT_EQ(TextInputToCp1250("Praha \xE2\x80\x93 centrum"), "Praha \x96 centrum");
    // A Windows-1250 text stays byte for byte.
    EXPECT_EQ(TextInputToCp1250("Sn\xEC\x9Eka"), "Sn\xEC\x9Eka");
}

} // namespace
} // namespace zx
