#pragma once

// 10-byte extended reals as the program's binary files store them: the x87
// 80-bit format, little-endian (64-bit significand with explicit integer bit,
// 15-bit exponent biased by 16383, sign).  One codec for every file so that
// the layout does not depend on how the compiler lays out long double.

#include <array>
#include <cstdint>

namespace zx {

using Extended10 = std::array<std::uint8_t, 10>;

Extended10 EncodeExtended(long double value);
long double DecodeExtended(const Extended10& bytes);
long double DecodeExtended(const std::uint8_t* bytes);

} // namespace zx
