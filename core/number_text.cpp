#include "core/number_text.h"

#include "core/fixed_decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace zx {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// 10^0 … 10^27, each exact in the 64-bit significand (5^27 < 2^64).
constexpr long double kExactPowersOfTen[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                             1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
                                             1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
constexpr int kMaxExactPower = 27;

// The common short decimals without the general conversion, which costs a
// tenth of a microsecond: at most 19 significant digits are an exact
// integer, and that integer times or over an exact power of ten is one
// correctly rounded operation, the very value the general conversion finds
// (Clinger 1990).  False, leaving magnitude alone, for anything longer.
bool ExactShortDecimal(const char* first, const char* last, long double& magnitude)
{
    std::uint64_t digits = 0;
    int significant = 0, exponent = 0;
    bool point = false;
    const char* p = first;
    for (; p != last; ++p) {
        if (*p == '.') {
            point = true;
            continue;
        }
        if (!IsDigit(*p))
            break;
        if (point)
            --exponent;
        if (significant == 0 && *p == '0')
            continue;
        if (significant == 19)
            return false;
        digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
        ++significant;
    }
    if (p != last) {
        ++p;  // the exponent's letter: the text was checked before
        const bool negativeExponent = p != last && *p == '-';
        if (p != last && (*p == '-' || *p == '+'))
            ++p;
        int written = 0;
        for (; p != last; ++p) {
            if (!IsDigit(*p) || written > 999)
                return false;
            written = written * 10 + (*p - '0');
        }
        exponent += negativeExponent ? -written : written;
    }
    if (digits == 0) {
        magnitude = 0.0L;
        return true;
    }
    if (exponent < -kMaxExactPower || exponent > kMaxExactPower)
        return false;
    const long double exact = static_cast<long double>(digits);
    magnitude = exponent >= 0 ? exact * kExactPowersOfTen[exponent] : exact / kExactPowersOfTen[-exponent];
    return true;
}

// Digits (and an optional exponent) already checked; from_chars is exact and
// locale-free.  False on overflow.
bool ConvertChecked(const std::string& plain, long double& value)
{
    const char* first = plain.data();
    const char* last = first + plain.size();
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    long double magnitude = 0.0L;
    if (ExactShortDecimal(first, last, magnitude)) {
        value = negative ? -magnitude : magnitude;
        return true;
    }
    const auto result = std::from_chars(first, last, magnitude, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(magnitude))
        return false;
    value = negative ? -magnitude : magnitude;
    return true;
}

} // namespace

void ParseNumberText(std::string_view text, long double& value, int& code)
{
    value = 0.0L;
    std::string cleaned;
    cleaned.reserve(text.size());
    for (char c : text) {
        if (c == ',')
            c = '.';
        if (IsDigit(c) || c == '+' || c == '-' || c == '.')
            cleaned += c;
    }
    if (cleaned.empty()) {
        code = 1;
        return;
    }

    std::size_t i = 0;
    if (cleaned[i] == '+' || cleaned[i] == '-')
        ++i;
    if (i == cleaned.size()) {
        code = static_cast<int>(i) + 1;
        return;
    }
    std::string plain = cleaned.substr(0, i);
    std::size_t digits = 0;
    for (; i < cleaned.size() && IsDigit(cleaned[i]); ++i, ++digits)
        plain += cleaned[i];
    if (digits == 0)
        plain += '0';
    if (i < cleaned.size() && cleaned[i] == '.') {
        plain += cleaned[i++];
        std::size_t fraction = 0;
        for (; i < cleaned.size() && IsDigit(cleaned[i]); ++i, ++fraction)
            plain += cleaned[i];
        if (fraction == 0)
            plain += '0';
    }
    if (i < cleaned.size()) {
        code = static_cast<int>(i) + 1;
        return;
    }
    long double parsed = 0.0L;
    if (!ConvertChecked(plain, parsed)) {
        code = 1;
        return;
    }
    value = parsed;
    code = 0;
}

bool TextToReal(std::string_view text, long double& value)
{
    value = 0.0L;
    const auto notBlank = [](char c) { return c != ' ' && c != '\t'; };
    const auto begin = std::find_if(text.begin(), text.end(), notBlank);
    const auto end = std::find_if(text.rbegin(), text.rend(), notBlank).base();
    if (begin >= end)
        return false;
    const std::string plain(begin, end);

    std::size_t i = 0;
    if (plain[i] == '+' || plain[i] == '-')
        ++i;
    std::size_t digits = 0;
    for (; i < plain.size() && IsDigit(plain[i]); ++i)
        ++digits;
    if (i < plain.size() && plain[i] == '.') {
        for (++i; i < plain.size() && IsDigit(plain[i]); ++i)
            ++digits;
    }
    if (digits == 0)
        return false;
    if (i < plain.size() && (plain[i] == 'e' || plain[i] == 'E')) {
        ++i;
        if (i < plain.size() && (plain[i] == '+' || plain[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        for (; i < plain.size() && IsDigit(plain[i]); ++i)
            ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    if (i != plain.size())
        return false;
    long double parsed = 0.0L;
    if (!ConvertChecked(plain, parsed))
        return false;
    value = parsed;
    return true;
}

namespace {

// What the integer digits do not serve, by the general conversion: out of
// line, so that its large buffer does not weigh on the common call.
[[gnu::noinline]] void AppendFixedByToChars(std::string& text, long double value, int width, int decimals)
{
    const std::size_t start = text.size();
    char buffer[5000];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    text.append(buffer, result.ec == std::errc() ? result.ptr : buffer);
    const std::size_t written = text.size() - start;
    if (static_cast<int>(written) < width)
        text.insert(start, static_cast<std::size_t>(width) - written, ' ');
}

} // namespace

namespace {

// The value, or an unsigned zero for a zero of either sign: told by its bytes
// (all but the sign bit zero) without loading the value into the x87 unit.
const long double& WithoutZeroSign(const long double& value)
{
    static constexpr long double kUnsignedZero = 0.0L;
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + sizeof significand,
                sizeof signAndExponent);
    return significand == 0 && (signAndExponent & 0x7FFF) == 0 ? kUnsignedZero : value;
}

} // namespace

char* PutFixed(char* at, const long double& value, int width, int decimals)
{
    return PutFixedDecimal(at, WithoutZeroSign(value), std::clamp(decimals, 0, 30), width);
}

void AppendFixed(std::string& text, const long double& value, int width, int decimals)
{
    const long double& shown = WithoutZeroSign(value);
    decimals = std::clamp(decimals, 0, 30);
    if (!WriteFixedDecimal(text, shown, decimals, width))
        AppendFixedByToChars(text, shown, width, decimals);
}

std::string FormatFixed(long double value, int width, int decimals)
{
    std::string text;
    AppendFixed(text, value, width, decimals);
    return text;
}

} // namespace zx
