/*
 * Formats text under the "C" locale by switching the calling thread's locale for as long as a
 * CLocaleScope lives. FormatInC formats into a stack buffer first and allocates only when the text
 * does not fit. FixedInC uses FormatInC only when the fixed-decimal writer declines.
 */
#include "core/c_format.h"

#include "core/fixed_decimal.h"

#include <cstdarg>
#include <cstdio>
#include <locale.h>

namespace zx {

namespace {

// Made once and kept for the life of the process; newlocale of "C" cannot fail.
locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

} // namespace

CLocaleScope::CLocaleScope() : previous_(uselocale(CLocale())) {}

CLocaleScope::~CLocaleScope() { uselocale(previous_); }

std::string FormatInC(const char* format, ...)
{
    const CLocaleScope inC;
    char small[128];
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    // The first vsnprintf consumes args, so this copy lets a second pass read the arguments again
    // when the text needs 128 bytes or more.
    va_copy(again, args);
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    std::string text;
    if (length < 0) {
        va_end(again);
        return text;
    }
    if (static_cast<std::size_t>(length) < sizeof small) {
        text.assign(small, static_cast<std::size_t>(length));
    } else {
        text.resize(static_cast<std::size_t>(length));
        // Passing size() + 1 lets the terminator land in the string's own terminating slot.
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    return text;
}

std::string FixedInC(long double value, int width, int decimals)
{
    std::string text;
    if (!WriteFixedDecimal(text, value, decimals, width))
        text = FormatInC("%*.*Lf", width, decimals, value);
    return text;
}

} // namespace zx
