/*
 * Tests whether a text is a decimal number by scanning once past sign, integer digits, an optional
 * fraction and an optional exponent, and requiring the scan to reach the trimmed end.
 */
#include "core/is_number_text.h"

#include <cctype>

namespace zx {
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

} // namespace

bool IsNumberText(const std::string& text)
{
    // The character after an optional sign must be a digit, so "+", ".5" and "" are refused.
    std::size_t begin = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    if (begin >= text.size() || !IsDigit(text[begin]))
        return false;
    std::size_t end = text.size();
    // Trailing characters with codes up to a space, control characters included, are cut off.
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;

    std::size_t i = begin;
    while (i < end && IsDigit(text[i]))
        ++i;
    // The fraction digits are optional, so "12." and "12," pass.
    if (i < end && (text[i] == '.' || text[i] == ','))
        for (++i; i < end && IsDigit(text[i]);)
            ++i;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            ++i;
        // An exponent needs a digit, so "1e" and "1e+" fail, while "-3,5e+2 " passes.
        if (i >= end || !IsDigit(text[i]))
            return false;
        while (i < end && IsDigit(text[i]))
            ++i;
    }
    return i == end;
}

} // namespace zx
