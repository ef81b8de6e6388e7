#pragma once

// The program's one rule for the C library's locale.

namespace zx {

// Keeps the C library's numbers in the "C" locale ("." as the decimal point)
// while everything else follows the desktop.  QApplication takes the whole
// locale from the environment (setlocale(LC_ALL, "")), so on a Czech desktop
// every printf and strtod of a number would use the decimal comma; Qt's own
// documentation recommends setlocale(LC_NUMERIC, "C") right after the
// application object is made, and that is what this does.  The program and
// every test main call it there.  Libraries may set the locale again later
// (print and file dialogs), so the writers and readers of files, requests and
// answers do not rely on it: they use core/number_text.h, core/fixed_decimal.h,
// std::to_chars/from_chars or FormatInC (core/c_format.h).
void KeepNumbersInCLocale();

} // namespace zx
