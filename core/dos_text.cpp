#include "core/dos_text.h"

#include "core/cp1250_table.h"
#include "core/cp852_table.h"
#include "core/latin2_table.h"

#include <array>
#include <cstdint>

namespace zx {

namespace {

using ByteMap = std::array<unsigned char, 256>;

// The ASCII sign nearest to a typographic character, 0 when there is none.
char NearestAscii(char32_t code)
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
    case 0x00A0: return ' ';
    default: return 0;
    }
}

// Byte b of page "from" to the byte of the same character in page "to".
ByteMap BuildByteMap(const std::array<char32_t, 256>& from, const std::array<char32_t, 256>& to)
{
    ByteMap map{};
    for (int b = 0; b < 256; ++b) {
        const char nearest = NearestAscii(from[b]);
        map[b] = nearest != 0 ? static_cast<unsigned char>(nearest) : '?';
        for (int t = 0; t < 256; ++t)
            if (to[t] == from[b]) {
                map[b] = static_cast<unsigned char>(t);
                break;
            }
    }
    return map;
}

std::string Translate(std::string_view text, const ByteMap& map)
{
    std::string out(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = static_cast<char>(map[static_cast<unsigned char>(text[i])]);
    return out;
}

} // namespace

std::string Cp852ToCp1250(std::string_view text)
{
    static const ByteMap map = BuildByteMap(kCp852ToUnicode, kCp1250ToUnicode);
    return Translate(text, map);
}

std::string Cp1250ToCp852(std::string_view text)
{
    static const ByteMap map = BuildByteMap(kCp1250ToUnicode, kCp852ToUnicode);
    return Translate(text, map);
}

std::string Latin2ToCp1250(std::string_view text)
{
    static const ByteMap map = BuildByteMap(kLatin2ToUnicode, kCp1250ToUnicode);
    return Translate(text, map);
}

} // namespace zx
