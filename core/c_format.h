#pragma once

// printf-style formatting that always follows the "C" locale, whatever the
// process's locale is: the one home for the program's scattered number texts
// that a printf format states best.  Files and requests written in bulk use
// core/fixed_decimal.h or std::to_chars instead.

#include <locale.h>
#include <string>

namespace zx {

// Switches this thread to the "C" locale while it lives, whatever the
// process's locale is, and back.  For FormatInC and for the libraries that
// print numbers with printf (the workbook and dBase writers).
class CLocaleScope {
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_;
};

// The text std::snprintf(format, ...) writes under the "C" locale.
[[gnu::format(printf, 1, 2)]] std::string FormatInC(const char* format, ...);

// The text of "%*.*Lf" (width, decimals, value) under the "C" locale, by the
// fixed-decimal writer where it serves (a negative zero keeps its "-" as
// printf writes it).  A writer that printed a double passes that double.
std::string FixedInC(long double value, int width, int decimals);

} // namespace zx
