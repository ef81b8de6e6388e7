/*
 * Packs and unpacks long double values in the little-endian x87 80-bit layout byte by byte, using
 * frexp and ldexp, so the bytes do not depend on how long double is stored.
 */
#include "core/extended_codec.h"

#include <cmath>
#include <limits>

namespace zx {

Extended10 EncodeExtended(long double value)
{
    Extended10 out{};
    std::uint16_t signExp = 0;
    std::uint64_t mantissa = 0;
    // The sign is taken first, so −0 and a negative NaN keep their sign bit while the rest works
    // on the magnitude.
    if (std::signbit(value)) {
        signExp = 0x8000;
        value = -value;
    }
    if (std::isnan(value)) {
        signExp |= 0x7FFF;
        // NaN is written as the quiet pattern, with the integer bit and the top fraction bit set;
        // its payload is not kept.
        mantissa = 0xC000000000000000ULL;
    } else if (std::isinf(value)) {
        signExp |= 0x7FFF;
        mantissa = 0x8000000000000000ULL;
    } else if (value != 0.0L) {
        int exponent = 0;
        long double fraction = std::frexp(value, &exponent);  // value = fraction * 2^exponent, fraction in [0.5, 1)
        // frexp gives a fraction in [0.5, 1), so the x87 exponent is one less; for example, 1.0 =
        // 0.5·2^1 gives biased 16383 and mantissa 2^63.
        int biased = exponent - 1 + 16383;
        if (biased <= 0) {
            // Subnormal: the integer bit is clear and the exponent field is 0.
            fraction = std::ldexp(fraction, biased - 1);
            biased = 0;
        }
        mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
        signExp |= static_cast<std::uint16_t>(biased);
    }
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
    out[8] = static_cast<std::uint8_t>(signExp & 0xFF);
    out[9] = static_cast<std::uint8_t>(signExp >> 8);
    return out;
}

long double DecodeExtended(const std::uint8_t* bytes)
{
    std::uint64_t mantissa = 0;
    for (int i = 0; i < 8; ++i)
        mantissa |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    const std::uint16_t signExp = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8));
    const bool negative = (signExp & 0x8000) != 0;
    const int biased = signExp & 0x7FFF;
    long double value;
    if (biased == 0x7FFF) {
        // Infinity has only the integer bit set; shifting that bit out tests whether the fraction
        // is zero.
        value = (mantissa << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                     : std::numeric_limits<long double>::quiet_NaN();
    } else {
        const int exponent = (biased == 0 ? 1 : biased) - 16383 - 63;
        value = std::ldexp(static_cast<long double>(mantissa), exponent);
    }
    return negative ? -value : value;
}

long double DecodeExtended(const Extended10& bytes) { return DecodeExtended(bytes.data()); }

} // namespace zx
