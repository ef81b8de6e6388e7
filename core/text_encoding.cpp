#include "core/text_encoding.h"

#include "core/cp1250_table.h"
#include "core/text_conversion.h"

#include <cstdint>

namespace zx {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The length of the valid sequence at bytes[i] (1 for ASCII), 0 when invalid.
// Ranges of the second byte after RFC 3629, section 4.
std::size_t SequenceLength(std::string_view bytes, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(bytes[k]); };
    const std::uint8_t lead = byte(i);
    if (lead < 0x80)
        return 1;
    std::size_t length;
    std::uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;  // no overlong form
        if (lead == 0xED)
            high = 0x9F;  // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    if (byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    return length;
}

} // namespace

bool IsUtf8Text(std::string_view bytes)
{
    if (bytes.starts_with(kByteOrderMark))
        return true;
    bool multiByte = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = SequenceLength(bytes, i);
        if (length == 0)
            return false;
        multiByte = multiByte || length > 1;
        i += length;
    }
    return multiByte;
}

std::string TextInputToCp1250(std::string_view bytes)
{
    if (!IsUtf8Text(bytes))
        return std::string(bytes);
    // Valid UTF-8 (a text after a mark may still hold a broken sequence: that byte stays a byte).
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = SequenceLength(bytes, i);
        if (length <= 1) {
            out += bytes[i++];
            continue;
        }
        char32_t code = static_cast<std::uint8_t>(bytes[i]) & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<std::uint8_t>(bytes[i + k]) & 0x3F);
        i += length;
        if (code == 0xFEFF)
            continue;
        out += Cp1250CharOf(code);
    }
    return out;
}

} // namespace zx
