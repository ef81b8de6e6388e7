/*
 * Converts text among UTF-8, Windows-1250 bytes, URL escapes and numeric character references,
 * with every byte's meaning taken from kCp1250ToUnicode. Utf8ToCp1250 decodes each UTF-8 sequence
 * and hands the code to Cp1250CharOf, which tries the table, then an ASCII look-alike, then '?'.
 * Cp1250ToUtf8 and the URL escapers go back through AppendUtf8. StripDiacritics,
 * DecodeHtmlEntities and UpperCaseCp1250 work byte by byte on Windows-1250 text.
 */
#include "core/text_conversion.h"

#include "core/cp1250_table.h"

#include <algorithm>
#include <cstdint>

namespace zx {
namespace {

// The Czech letters whose numeric references the web answers carry.
constexpr std::string_view kReferencedLetters = "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž";
static_assert(kReferencedLetters.size() == 30);

constexpr std::string_view kAccented = "áäâčćďéěëíîĺľňôóöŕřšťúůüýźžÁÂÄČĎÉĚËÍÎĹĽŇÓÖÔŘŔŠŤÚŮÜÝŽŹ";
constexpr std::string_view kPlain = "aaaccdeeeiillnooorrstuuuyzzaaacdeeeiillnooorrstuuuyzz";
// These sizes, and the 30 above, match the letter counts only when each literal letter takes one
// byte, which the byte-wise lookups need. kPlain must keep kAccented's order, since a letter is
// replaced by the plain one at the same position.
static_assert(kAccented.size() == 53 && kPlain.size() == 53);

std::uint32_t CodeOfByte(char c)
{
    return kCp1250ToUnicode[static_cast<unsigned char>(c)];
}

char UpperCp1250(char c)
{
    const auto u = static_cast<unsigned char>(c);
    // ASCII letters move down by 0x20, so 'q' (0x71) becomes 'Q' (0x51).
    if (u >= 'a' && u <= 'z')
        return static_cast<char>(u - 0x20);
    switch (u) {
    case 0x9A: case 0x9C: case 0x9D: case 0x9E: case 0x9F:  // š ś ť ž ź
        return static_cast<char>(u - 0x10);
    case 0xB3: return static_cast<char>(0xA3);  // ł
    case 0xB9: return static_cast<char>(0xA5);  // ą
    case 0xBA: return static_cast<char>(0xAA);  // ş
    case 0xBE: return static_cast<char>(0xBC);  // ľ
    case 0xBF: return static_cast<char>(0xAF);  // ż
    default: break;
    }
    // The upper block moves down by 0x20 except 0xF7; bytes matching no case, 0xFF included, come
    // back unchanged.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7)
        return static_cast<char>(u - 0x20);
    return c;
}

} // namespace

// Picks one to four bytes by the size of code: 268 (0x10C) is under 0x800, so it gives 0xC0|4 =
// 0xC4 and then 0x80|12 = 0x8C.
void AppendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Returns 0 when there is no look-alike; Cp1250CharOf takes that 0 as false and falls through to
// '?'.
char NearestAsciiSign(char32_t code)
{
    switch (code) {
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015: case 0x2212:
        return '-';
    case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032: case 0x00B4:
        return '\'';
    case 0x201C: case 0x201D: case 0x201E: case 0x201F: case 0x2033: case 0x00AB: case 0x00BB:
        return '"';
    case 0x2039: return '<';
    case 0x203A: return '>';
    case 0x2022: case 0x00B7: return '*';
    case 0x2026: return '.';
    case 0x2030: return '%';
    case 0x00B9: return '1';
    case 0x00B2: return '2';
    case 0x00B3: return '3';
    case 0x00A0: case 0x2002: case 0x2003: case 0x2009: case 0x202F: return ' ';
    default: return 0;
    }
}

// A linear search over bytes 128–255. When no byte maps to code, code is left unchanged, so the
// caller must check the result against the table.
void UnicodeToCp1250Char(int& code)
{
    if (code < 128)
        return;
    for (int byte = 128; byte < 256; ++byte) {
        if (kCp1250ToUnicode[byte] == static_cast<char32_t>(code)) {
            code = byte;
            return;
        }
    }
}

void Cp1250ToUnicodeChar(int& code)
{
    if (code >= 128 && code < 256)
        code = static_cast<int>(kCp1250ToUnicode[code]);
}

char Cp1250CharOf(char32_t code)
{
    if (code < 128)
        return static_cast<char>(code);
    // Clamping keeps a char32_t above INT_MAX from wrapping into a negative int before the search.
    int byte = static_cast<int>(std::min<char32_t>(code, 0x110000));
    UnicodeToCp1250Char(byte);
    // A miss leaves byte equal to the code, so the table is checked again. A code of 300 fails
    // byte < 256, and a code of 200 that no byte maps to fails the comparison.
    if (byte < 256 && kCp1250ToUnicode[static_cast<std::size_t>(byte)] == code)
        return static_cast<char>(byte);
    if (const char sign = NearestAsciiSign(code))
        return sign;
    return '?';
}

std::string Utf8ToCp1250(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const std::uint32_t a = static_cast<unsigned char>(text[i]);
        const std::size_t rest = size - i;
        std::size_t length = 1;
        std::uint32_t code = a;
        // Each rest test keeps the continuation check inside text: a two-byte lead as the last
        // byte stays length 1 and is copied raw.
        if ((a & 0xE0) == 0xC0 && rest >= 2) {
            length = 2;
            code = a & 0x1F;
        } else if ((a & 0xF0) == 0xE0 && rest >= 3) {
            length = 3;
            code = a & 0x0F;
        } else if ((a & 0xF8) == 0xF0 && rest >= 4) {
            length = 4;
            code = a & 0x07;
        } else if ((a & 0xFC) == 0xF8 && rest >= 5) {
            length = 5;
            code = a & 0x03;
        } else if ((a & 0xFE) == 0xFC && rest >= 6) {
            length = 6;
            code = a & 0x01;
        }
        // A lead byte followed by anything but its continuation bytes (a Windows-1250
        // text read as UTF-8) stands alone, so the byte after it is not lost.
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                length = 1;
        if (length == 1)
            code = a;
        // For C4 8C the lead leaves 0x04, then (0x04 << 6) | 0x0C = 268, which Cp1250CharOf maps
        // to a byte.
        for (std::size_t k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;

        // A byte order mark is dropped rather than turned into '?'.
        if (code == 0xFEFF)
            continue;
        // A byte that starts no sequence (or a broken or cut-short one) stays the byte it is.
        out += length == 1 ? static_cast<char>(a) : Cp1250CharOf(code);
    }
    return out;
}

std::string Cp1250ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char c : text)
        AppendUtf8(out, CodeOfByte(c));
    return out;
}

std::string StripDiacritics(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        // find matches a single byte, which works only because the literals take one byte per
        // letter; any other byte is copied unchanged.
        const std::size_t at = kAccented.find(c);
        if (at != std::string_view::npos)
            c = kPlain[at];
    }
    return out;
}

namespace {

// UTF-8 percent escapes of every byte that keep does not let through as it is.
template <typename Keep>
std::string UrlEscaped(std::string_view text, Keep keep)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    std::string utf8;
    for (char c : text) {
        // A byte that is not kept is read as Windows-1250 and escaped as its UTF-8 bytes, so a
        // byte whose table code is 268 becomes %C4%8C.
        if (keep(static_cast<unsigned char>(c))) {
            out += c;
            continue;
        }
        utf8.clear();
        AppendUtf8(utf8, CodeOfByte(c));
        for (char b : utf8) {
            const auto ub = static_cast<unsigned char>(b);
            out += '%';
            out += kHex[ub >> 4];
            out += kHex[ub & 0x0F];
        }
    }
    return out;
}

bool IsUnreservedUrlByte(unsigned char u)
{
    // The RFC 3986 unreserved set; everything else, '/' and space included, is escaped.
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '.' ||
           u == '_' || u == '~';
}

} // namespace

std::string UrlEncodeCzech(std::string_view text)
{
    return UrlEscaped(text, IsUnreservedUrlByte);
}

std::string UrlEscapeUnsafe(std::string_view text)
{
    return UrlEscaped(text, [](unsigned char u) {
        // Keeps printable ASCII apart from the listed signs, so '/', '?' and ':' pass. '%' is
        // escaped, so text that is already escaped comes out escaped twice.
        if (u <= ' ' || u >= 0x7F)
            return false;
        for (const char c : std::string_view("\"<>\\^`{|}#%&+="))
            if (u == static_cast<unsigned char>(c))
                return false;
        return true;
    });
}

std::string DecodeHtmlEntities(std::string_view text)
{
    // A reference is "&#" + three digits + ";".  A replaced letter is never one
    // of those characters, so one left-to-right scan replaces every occurrence
    // and cannot create a new one.
    constexpr std::size_t kLength = 6;
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // Only the exact six-character form counts. '&#12;' and '&#1234;' fail the pattern and are
        // copied as they are, one byte at a time.
        const std::string_view candidate = text.substr(i, kLength);
        if (candidate.size() == kLength && candidate[0] == '&' && candidate[1] == '#' && isDigit(candidate[2]) &&
            isDigit(candidate[3]) && isDigit(candidate[4]) && candidate[5] == ';') {
            const std::uint32_t code = (candidate[2] - '0') * 100 + (candidate[3] - '0') * 10 + (candidate[4] - '0');
            const auto letter = std::find_if(kReferencedLetters.begin(), kReferencedLetters.end(),
                                             [code](char c) { return CodeOfByte(c) == code; });
            // A well-formed reference whose code matches none of the thirty letters is copied
            // through unchanged.
            if (letter != kReferencedLetters.end()) {
                out += *letter;
                i += kLength;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

std::string UpperCaseCp1250(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = UpperCp1250(c);
    return upper;
}

} // namespace zx
