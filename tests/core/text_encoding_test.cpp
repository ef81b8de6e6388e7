// Telling a UTF-8 text input from a Windows-1250 one by its bytes.

#include "core/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace zx {
namespace {

// Input counts as UTF-8 only when every sequence is strictly well formed and at least one
// multi-byte sequence or a byte-order mark occurs; ASCII-only and empty input return false.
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
    // The check goes by bytes alone, so a Windows-1250 pair such as 0xC8 0xA9 that forms a valid
    // sequence is taken for UTF-8.
    for (const auto& c : cases)
        EXPECT_EQ(IsUtf8Text(c.bytes), c.utf8) << c.what;
}

TEST(TextEncoding, InputInWindows1250)
{
    // The letter ě becomes byte 0xEC and ž becomes 0x9E.
    EXPECT_EQ(TextInputToCp1250("Sn\xC4\x9B\xC5\xBEka"), "Sn\xEC\x9Eka");
    // A leading byte-order mark is dropped, not converted.
    EXPECT_EQ(TextInputToCp1250("\xEF\xBB\xBF" "A;1"), "A;1");
    // The en dash maps to the code page's own byte 0x96.
    EXPECT_EQ(TextInputToCp1250("Praha \xE2\x80\x93 centrum"), "Praha \x96 centrum");
    // A Windows-1250 text stays byte for byte.
    EXPECT_EQ(TextInputToCp1250("Sn\xEC\x9Eka"), "Sn\xEC\x9Eka");
}

// A missing character becomes a close ASCII sign or a single "?" per code point: six Cyrillic
// letters give six, a four-byte emoji one.
TEST(TextEncoding, CharactersWindows1250Lacks)
{
    const struct {
        const char* utf8;
        const char* cp1250;
        const char* what;
    } cases[] = {
        {"plocha 25 m\xC2\xB2", "plocha 25 m2", "superscript two (its low byte would be an ogonek)"},
        {"\xE2\x89\x88 120", "? 120", "almost equal (its low byte would be H)"},
        {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", "??????", "Cyrillic"},
        {"\xF0\x9F\x98\x80 \xC3\xA1", "? \xE1", "beyond the basic plane, then a letter it has"},
        {"\xE2\x82\xAC \xE2\x80\x9Ex\xE2\x80\x9C \xE2\x80\xA6", "\x80 \x84x\x93 \x85", "signs it has: euro, quotes, ellipsis"},
        {"a\xE2\x80\x89" "b\xE2\x88\x92" "c", "a b-c", "thin space, minus sign"},
        {"\xEF\xBB\xBF" "A\xEF\xBB\xBF" "B", "AB", "every byte-order mark dropped"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextInputToCp1250(c.utf8), c.cp1250) << c.what;
}

} // namespace
} // namespace zx
