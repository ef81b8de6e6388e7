/*
 * Converts text between single-byte code pages one byte at a time through 256-entry byte maps.
 * Each public function builds its map once, on its first call, from the two pages' Unicode tables,
 * and Translate then looks every byte up, so the output always has the input's length.
 */
#include "core/dos_text.h"

#include "core/cp1250_table.h"
#include "core/cp852_table.h"
#include "core/latin2_table.h"
#include "core/text_conversion.h"

#include <array>
#include <cstdint>

namespace zx {

namespace {

using ByteMap = std::array<unsigned char, 256>;

// Byte b of page "from" to the byte of the same character in page "to".
ByteMap BuildByteMap(const std::array<char32_t, 256>& from, const std::array<char32_t, 256>& to)
{
    ByteMap map{};
    for (int b = 0; b < 256; ++b) {
        // The fallback is set first, so an exact match found in the loop below overwrites it; a
        // NearestAsciiSign result of 0 means there is no such sign.
        const char nearest = NearestAsciiSign(from[b]);
        map[b] = nearest != 0 ? static_cast<unsigned char>(nearest) : '?';
        // If the target page holds the same code point more than once, the lowest t wins.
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
