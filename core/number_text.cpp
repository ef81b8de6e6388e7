#include "core/number_text.h"

#include "core/fixed_decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zx {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

char* PutFixed(char* at, const long double& value, int width, int decimals)
{
    static constexpr long double kUnsignedZero = 0.0L;
    return PutFixedDecimal(at, value == 0.0L ? kUnsignedZero : value, std::clamp(decimals, 0, 30), width);
}

void AppendFixed(std::string& text, const long double& value, int width, int decimals)
{
    constexpr int kRoom = kFixedDecimalMaxLength + 24;
    if (width <= kRoom) {
        char buffer[kRoom];
        if (char* end = PutFixed(buffer, value, width, decimals)) {
            text.append(buffer, end);
            return;
        }
    }
    AppendFixedByToChars(text, value == 0.0L ? 0.0L : value, width, std::clamp(decimals, 0, 30));
}

std::string FormatFixed(long double value, int width, int decimals)
{
    std::string text;
    AppendFixed(text, value, width, decimals);
    return text;
}

} // namespace zx
