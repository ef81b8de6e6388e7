/*
 * Checks the ten-byte extended codec in both directions. Fixed cases pin the encoding and the
 * decoding to exact byte images. A round trip over large, tiny, subnormal and rounded values must
 * return every bit, and infinity and NaN must keep their class.
 */
#include "core/ellipsoid.h"
#include "core/extended_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zx {
namespace {

TEST(ExtendedCodec, KnownByteImages)
{
    struct Case {
        long double value;
        Extended10 bytes;
    };
    const Case cases[] = {
        {0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00}},
        {1.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
        {-2.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0}},
        {450.0L, {0, 0, 0, 0, 0, 0, 0, 0xE1, 0x07, 0x40}},
        {0.1L, {0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F}},
    };
    // Each case is checked both ways, so an encoder and a decoder that err in matching ways still
    // fail against the fixed bytes.
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeExtended(c.value), c.bytes) << static_cast<double>(c.value);
        EXPECT_EQ(DecodeExtended(c.bytes), c.value) << static_cast<double>(c.value);
    }
}

TEST(ExtendedCodec, RoundTripKeepsEveryBit)
{
    const long double values[] = {17.6666666667L,  -1.0e-4000L, 1.0e4000L, kPi,
                                  std::numeric_limits<long double>::denorm_min(),
                                  std::numeric_limits<long double>::max(), 5000000.123456789L};
    for (long double v : values)
        EXPECT_EQ(DecodeExtended(EncodeExtended(v)), v) << static_cast<double>(v);
    EXPECT_TRUE(std::isinf(DecodeExtended(EncodeExtended(std::numeric_limits<long double>::infinity()))));
    // NaN never compares equal to itself, so only its class is checked.
    EXPECT_TRUE(std::isnan(DecodeExtended(EncodeExtended(std::numeric_limits<long double>::quiet_NaN()))));
}

} // namespace
} // namespace zx
