#include "core/text_conversion.h"

#include "core/cp1250_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Narrow literals are Windows-1250 bytes; UTF-8 bytes are written as escapes.
namespace zx {
namespace {

TEST(Utf8ToCp1250, DecodesLeniently)
{
    struct Case {
        std::string utf8;
        std::string cp1250;
    };
    const Case cases[] = {
        {"", ""},
        {"Dobr\xC3\xA1 Voda", "Dobrá Voda"},
        {"\xEF\xBB\xBF" "Dobr\xC3\xA1", "Dobrá"},           // byte-order mark at the start
        {"Dob\xEF\xBB\xBFr\xC3\xA1", "Dobrá"},              // and in the middle
        {"Brno\xC3", "BrnoĂ"},                              // cut short: the byte stays
        {"\xC3\x41", "ĂA"},                                 // no continuation: the lead byte alone
        {"Sněžka", "Sněžka"},                               // Windows-1250 read as UTF-8 loses no letter
        {"\xF0\x9F\x98" "A", "\xF0\x9F\x98" "A"},             // four-byte lead broken by its fourth byte
        {"\xC3\xA0", "?"},                                  // à is not in the code page
        {"\xE2\x82\xAC 5", "€ 5"},                          // three-byte form
        {"\xC5\xBDlu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88", "Žluťoučký kůň"},
        {"\xC2\x81", "\x81"},                               // C1 control back to its undefined byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8ToCp1250(c.utf8), c.cp1250) << c.utf8;
}

TEST(Utf8ToCp1250, ForeignCodePointsBecomeTheirNearestSignNeverAnotherLetterOrAControlCharacter)
{
    // Their low eight bits would be NUL, a line break, a tab or DEL (each
    // would cut or split a line of a text file), or another letter.
    EXPECT_EQ(Utf8ToCp1250("a\xC4\x80" "b"), "a?b");              // U+0100
    EXPECT_EQ(Utf8ToCp1250("a\xC4\x8A" "b"), "a?b");              // U+010A
    EXPECT_EQ(Utf8ToCp1250("a\xE4\xB8\x89" "b"), "a?b");          // U+4E09
    EXPECT_EQ(Utf8ToCp1250("a\xF0\x9F\x98\x80" "b"), "a?b");      // U+1F600
    EXPECT_EQ(Utf8ToCp1250("a\xC5\xBF" "b"), "a?b");              // U+017F: low byte is DEL
    EXPECT_EQ(Utf8ToCp1250("a\xC5\x93" "b"), "a?b");              // U+0153: low byte is "S"
    EXPECT_EQ(Utf8ToCp1250("a\xE2\x89\x88" "b"), "a?b");          // U+2248 "≈": low byte is "H"
    EXPECT_EQ(Utf8ToCp1250("m\xC2\xB2"), "m2");                  // U+00B2: low byte is the ogonek
    EXPECT_EQ(Utf8ToCp1250("a\xE2\x80\x90" "b"), "a-b");          // U+2010 hyphen
    EXPECT_EQ(Utf8ToCp1250("a\xE2\x80\x93" "b"), "a–b");          // the en dash the code page holds
}

TEST(Cp1250ToUtf8, EncodesShortestForm)
{
    EXPECT_EQ(Cp1250ToUtf8(""), "");
    EXPECT_EQ(Cp1250ToUtf8("Šumava"), "\xC5\xA0umava");
    EXPECT_EQ(Cp1250ToUtf8("€°ˇ"), "\xE2\x82\xAC\xC2\xB0\xCB\x87");
    // An undefined byte keeps its number instead of becoming a zero byte.
    EXPECT_EQ(Cp1250ToUtf8("a\x81" "b"), "a\xC2\x81" "b");
}

TEST(Cp1250ToUtf8, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = Cp1250ToUtf8(all);
    EXPECT_EQ(utf8.find('\0'), std::string::npos);
    EXPECT_EQ(Utf8ToCp1250(utf8), all);
}

TEST(Cp1250Table, AgreesWithTheCodePage)
{
    struct Case {
        int byte;
        char32_t code;
    };
    const Case cases[] = {{0x41, U'A'},     {0x80, U'€'}, {0x8A, U'Š'}, {0x8E, U'Ž'}, {0x9E, U'ž'},
                          {0xA0, 0x00A0},   {0xB0, U'°'}, {0xC8, U'Č'}, {0xD9, U'Ů'}, {0xE8, U'č'},
                          {0xF8, U'ř'},     {0xFF, U'˙'}, {0x81, 0x81}, {0x83, 0x83}, {0x88, 0x88},
                          {0x90, 0x90},     {0x98, 0x98}};
    for (const Case& c : cases)
        EXPECT_EQ(kCp1250ToUnicode[c.byte], c.code) << std::hex << c.byte;

    const std::set<char32_t> distinct(kCp1250ToUnicode.begin(), kCp1250ToUnicode.end());
    EXPECT_EQ(distinct.size(), 256u);
}

TEST(Cp1250Char, ConvertsSingleCodes)
{
    const int cases[][3] = {
        // code, after UnicodeToCp1250Char, after Cp1250ToUnicodeChar
        {0x41, 0x41, 0x41},
        {0x0160, 0x8A, 0x0160},    // Š is byte 0x8A; 0x0160 is no byte, stays
        {0x00E0, 0x00E0, 0x0155},  // à is not in the code page; byte 0xE0 is ŕ
        {0x4E09, 0x4E09, 0x4E09},
    };
    for (const auto& c : cases) {
        int code = c[0];
        UnicodeToCp1250Char(code);
        EXPECT_EQ(code, c[1]) << std::hex << c[0];
        code = c[0];
        Cp1250ToUnicodeChar(code);
        EXPECT_EQ(code, c[2]) << std::hex << c[0];
    }
}

TEST(StripDiacritics, ReplacesTheAccentedLetters)
{
    EXPECT_EQ(StripDiacritics(""), "");
    EXPECT_EQ(StripDiacritics("Žďár nad Sázavou"), "zdar nad Sazavou");
    EXPECT_EQ(StripDiacritics("Ćuk"), "Ćuk");  // upper-case Ć is not among the letters
    EXPECT_EQ(StripDiacritics("áäâčćďéěëíîĺľňôóöŕřšťúůüýźž"), "aaaccdeeeiillnooorrstuuuyzz");
    EXPECT_EQ(StripDiacritics("ÁÂÄČĎÉĚËÍÎĹĽŇÓÖÔŘŔŠŤÚŮÜÝŽŹ"), "aaacdeeeiillnooorrstuuuyzz");
    EXPECT_EQ(StripDiacritics("łßő 12"), "łßő 12");
}

// The Czech letters with their query escapes and numeric references.
struct CzechLetter {
    const char* letter;
    const char* escape;
    const char* reference;  // nullptr: web answers carry none
};
const CzechLetter kCzechLetters[] = {
    {"Á", "%C3%81", "&#193;"}, {"Č", "%C4%8C", "&#268;"}, {"Ď", "%C4%8E", "&#270;"}, {"É", "%C3%89", "&#201;"},
    {"Ě", "%C4%9A", "&#282;"}, {"Í", "%C3%8D", "&#205;"}, {"Ň", "%C5%87", "&#327;"}, {"Ó", "%C3%93", "&#211;"},
    {"Ř", "%C5%98", "&#344;"}, {"Š", "%C5%A0", "&#352;"}, {"Ť", "%C5%A4", "&#356;"}, {"Ú", "%C3%9A", "&#218;"},
    {"Ů", "%C5%AE", "&#366;"}, {"Ý", "%C3%9D", "&#221;"}, {"Ž", "%C5%BD", "&#381;"}, {"á", "%C3%A1", "&#225;"},
    {"č", "%C4%8D", "&#269;"}, {"ď", "%C4%8F", "&#271;"}, {"é", "%C3%A9", "&#233;"}, {"ě", "%C4%9B", "&#283;"},
    {"í", "%C3%AD", "&#237;"}, {"ň", "%C5%88", "&#328;"}, {"ó", "%C3%B3", "&#243;"}, {"ř", "%C5%99", "&#345;"},
    {"š", "%C5%A1", "&#353;"}, {"ť", "%C5%A5", "&#357;"}, {"ú", "%C3%BA", "&#250;"}, {"ů", "%C5%AF", "&#367;"},
    {"ý", "%C3%BD", "&#253;"}, {"ž", "%C5%BE", "&#382;"}, {"Ü", "%C3%9C", nullptr},  {"ü", "%C3%BC", nullptr},
};

TEST(UrlEncodeCzech, EscapesTheCzechLettersAsUtf8)
{
    for (const CzechLetter& c : kCzechLetters)
        EXPECT_EQ(UrlEncodeCzech(c.letter), c.escape) << c.escape;
}

TEST(UrlEncodeCzech, EscapesEverythingThatCouldBreakAQuery)
{
    struct Case {
        std::string text;
        std::string encoded;
    };
    const Case cases[] = {
        {"", ""},
        {"Nové Město", "Nov%C3%A9%20M%C4%9Bsto"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a&b=c#d+e%f", "a%26b%3Dc%23d%2Be%25f"},
        {"Praha/1?x", "Praha%2F1%3Fx"},
        {"\"<'>", "%22%3C%27%3E"},
        {"Köln Łódź", "K%C3%B6ln%20%C5%81%C3%B3d%C5%BA"},  // other accented letters as UTF-8 too
        {"\x81\t", "%C2%81%09"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UrlEncodeCzech(c.text), c.encoded) << c.text;
}

// The values the services read with their punctuation (layer lists, formats)
// keep it; only what a URL cannot carry, or what would end the value, goes escaped.
TEST(UrlEscapeUnsafe, KeepsTheServicesPunctuationAndEscapesTheRest)
{
    struct Case {
        std::string text;
        std::string escaped;
    };
    const Case cases[] = {
        {"", ""},
        {"GN1,GN2,SM_POPVRSTV", "GN1,GN2,SM_POPVRSTV"},
        {"SM_TRAVNIPOROST, SM_VINICE", "SM_TRAVNIPOROST,%20SM_VINICE"},
        {"image/png; mode=24bit", "image/png;%20mode%3D24bit"},
        {"EPSG:102067(!$'*)@/?;~", "EPSG:102067(!$'*)@/?;~"},
        {"a&b=c#d+e%f", "a%26b%3Dc%23d%2Be%25f"},
        {"\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D"},
        {"Nové Město\t\x7F", "Nov%C3%A9%20M%C4%9Bsto%09%7F"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UrlEscapeUnsafe(c.text), c.escaped) << c.text;
    for (const CzechLetter& c : kCzechLetters)
        EXPECT_EQ(UrlEscapeUnsafe(c.letter), c.escape) << c.escape;
}

TEST(DecodeHtmlEntities, ReplacesTheCzechReferences)
{
    for (const CzechLetter& c : kCzechLetters) {
        if (c.reference) {
            EXPECT_EQ(DecodeHtmlEntities(c.reference), c.letter) << c.reference;
        }
    }
    struct Case {
        std::string text;
        std::string decoded;
    };
    const Case cases[] = {
        {"", ""},
        {"&#268;esk&#253; &#268;", "Český Č"},
        {"&#228; &#252; &amp; &#x10C;", "&#228; &#252; &amp; &#x10C;"},  // others stay
        {"&&#268;&#26&#269;", "&Č&#26č"},
        {"a&#268", "a&#268"},
        {"&#382;&#382;&#382;&#382;", "žžžž"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeHtmlEntities(c.text), c.decoded) << c.text;
}

} // namespace
} // namespace zx
