#include "core/fixed_decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace zx {
namespace {

using U128 = unsigned __int128;

constexpr int kMaxDecimals = 19;  // 10^19 still fits 64 bits
constexpr int kExponentBias = 16383;

static_assert(std::numeric_limits<long double>::digits == 64 && std::endian::native == std::endian::little,
              "long double must be the little-endian x87 extended format");

constexpr std::array<std::uint64_t, kMaxDecimals + 1> kPowersOfTen = [] {
    std::array<std::uint64_t, kMaxDecimals + 1> powers{};
    std::uint64_t p = 1;
    for (std::uint64_t& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// "00" … "99": two digits per division, since the divisions are the dearest
// part of a protocol's many numbers.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes value with at least minimumDigits digits (leading zeros) ending just
// before end; returns where the digits begin.
[[gnu::always_inline]] inline char* DigitsBefore(char* end, std::uint64_t value, int minimumDigits)
{
    char* first = end;
    while (value >= 100 || minimumDigits > 2) {
        const auto pair = static_cast<std::size_t>(value % 100) * 2;
        value /= 100;
        *--first = kDigitPairs[pair + 1];
        *--first = kDigitPairs[pair];
        minimumDigits -= 2;
    }
    if (value >= 10 || minimumDigits == 2) {
        const auto pair = static_cast<std::size_t>(value) * 2;
        *--first = kDigitPairs[pair + 1];
        *--first = kDigitPairs[pair];
    } else if (value != 0 || minimumDigits == 1 || first == end) {
        *--first = static_cast<char>('0' + value);
    }
    return first;
}

// The number of decimal digits of value, one for zero.
int DigitCount(std::uint64_t value)
{
    const int bits = 64 - std::countl_zero(value | 1);
    const int guess = (bits * 1233) >> 12;  // 1233 / 4096 ≈ log10(2): the count or one less
    return std::max(guess + (value >= kPowersOfTen[static_cast<std::size_t>(guess)]), 1);
}

} // namespace

namespace {

// The split and the text, inlined into the one-call writers: a record
// writes a hundred numbers a point.
[[gnu::always_inline]] inline bool Split(FixedDecimal& digits, const long double& value, int decimals)
{
    if (decimals < 0 || decimals > kMaxDecimals)
        return false;
    // |value| = mantissa / 2^shift exactly: the 64-bit significand of the x87
    // format (integer bit included) over a power of two, read from the value's
    // own bytes where it is stored; converting the significand to an integer
    // would switch the x87 rounding mode there and back, and a fresh copy of
    // the value would stall the reads of its bytes.
    std::uint64_t mantissa = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&mantissa, &value, sizeof mantissa);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + sizeof mantissa,
                sizeof signAndExponent);
    const int exponent = signAndExponent & 0x7FFF;
    if (exponent == 0x7FFF)  // infinite or not a number
        return false;
    const int shift = kExponentBias + 63 - exponent;
    const std::uint64_t scale = kPowersOfTen[static_cast<std::size_t>(decimals)];
    std::uint64_t whole = 0, fraction = 0;
    if (mantissa != 0) {
        if (shift < 1 || shift > 127)
            return false;
        // The fractional part is below / 2^shift; its decimals are
        // below·10^d / 2^shift, rounded half to even on the remainder.
        std::uint64_t below = mantissa;
        if (shift < 64) {
            whole = mantissa >> shift;
            below = mantissa & ((std::uint64_t{1} << shift) - 1);
        }
        // The last written digit decides a tie: the units when there are no decimals.
        bool up = false;
        std::uint64_t scaled64 = 0;
        if (shift < 64 && !__builtin_mul_overflow(below, scale, &scaled64)) {
            // The common case (metres and seconds with a few decimals) in 64 bits.
            fraction = scaled64 >> shift;
            const std::uint64_t rest = scaled64 & ((std::uint64_t{1} << shift) - 1);
            const std::uint64_t half = std::uint64_t{1} << (shift - 1);
            const std::uint64_t lastDigit = decimals > 0 ? fraction : whole;
            up = rest > half || (rest == half && (lastDigit & 1) != 0);
        } else {
            const U128 scaled = static_cast<U128>(below) * scale;
            fraction = static_cast<std::uint64_t>(scaled >> shift);
            const U128 rest = scaled & ((U128{1} << shift) - 1);
            const U128 half = U128{1} << (shift - 1);
            const std::uint64_t lastDigit = decimals > 0 ? fraction : whole;
            up = rest > half || (rest == half && (lastDigit & 1) != 0);
        }
        if (up)
            ++fraction;
        if (fraction == scale) {
            fraction = 0;
            ++whole;
        }
    }
    digits.whole = whole;
    digits.fraction = fraction;
    digits.negative = (signAndExponent & 0x8000) != 0;
    return true;
}

[[gnu::always_inline]] inline char* TextBefore(char* end, const FixedDecimal& digits, int decimals)
{
    char* first = end;
    if (decimals > 0) {
        first = DigitsBefore(first, digits.fraction, decimals);
        *--first = '.';
    }
    first = DigitsBefore(first, digits.whole, 1);
    if (digits.negative)
        *--first = '-';
    return first;
}

} // namespace

bool SplitFixedDecimal(FixedDecimal& digits, const long double& value, int decimals)
{
    return Split(digits, value, decimals);
}

char* FixedDecimalBefore(char* end, const FixedDecimal& digits, int decimals)
{
    return TextBefore(end, digits, decimals);
}

char* PutFixedDecimal(char* at, const long double& value, int decimals, int width)
{
    FixedDecimal digits;
    if (!Split(digits, value, decimals))
        return nullptr;
    const int length = digits.negative + DigitCount(digits.whole) + (decimals > 0 ? decimals + 1 : 0);
    const int pad = std::max(width - length, 0);
    // The room holds kFixedDecimalMaxLength characters at least: the usual few blanks go in as one store.
    static constexpr char kBlanks[] = "                ";
    std::memcpy(at, kBlanks, 16);
    if (pad > 16)
        std::fill_n(at + 16, pad - 16, ' ');
    char* const end = at + pad + length;
    TextBefore(end, digits, decimals);
    return end;
}

bool WriteFixedDecimal(std::string& text, const long double& value, int decimals, int width)
{
    // Room for the blanks of the usual widths too: the text goes in with one append.
    constexpr int kRoom = kFixedDecimalMaxLength + 24;
    char buffer[kRoom];
    char* const end = PutFixedDecimal(buffer, value, decimals, std::min(width, kRoom));
    if (end == nullptr)
        return false;
    if (width > kRoom)
        text.append(static_cast<std::size_t>(width - (end - buffer)), ' ');
    text.append(buffer, end);
    return true;
}

} // namespace zx
