#pragma once

// Reading and writing numbers as the user interface types and shows them.
// The decimal separator is always "."; nothing here depends on the locale.

#include <string>
#include <string_view>

namespace zx {

// A typed number: commas become points, every character other than digits,
// "+", "-" and "." is dropped (blanks, units, degree signs), and the rest must
// be a sign, digits, a point and digits, either digit run possibly empty.
// code 0 on success; otherwise the 1-based position in the cleaned text of the
// first character that does not fit (1 for nothing left) and value is 0.
void ParseNumberText(std::string_view text, long double& value, int& code);

// The strict text-to-number conversion: blanks around, an optional sign,
// digits with an optional "." part, an optional exponent.  False when the text
// is anything else or out of range; value is then 0.
bool TextToReal(std::string_view text, long double& value);

// value with a fixed number of decimals, rounded half to even at the written
// digit and right-aligned in at least width characters.  A negative zero is
// written without its sign.
std::string FormatFixed(long double value, int width, int decimals);
// The same text added to the end of text, for writers that build long records.
void AppendFixed(std::string& text, const long double& value, int width, int decimals);
// The same text written forward from at (room for max(width, kFixedDecimalMaxLength)
// characters) where the integer digits serve the value; returns its end, or
// nullptr (nothing written) for what only AppendFixed serves (non-finite,
// huge or tiny values, more than 19 decimals).
char* PutFixed(char* at, const long double& value, int width, int decimals);

inline int MinInt(int a, int b) { return a < b ? a : b; }
inline int MaxInt(int a, int b) { return a > b ? a : b; }
inline long double MinReal(long double a, long double b) { return a < b ? a : b; }
inline long double MaxReal(long double a, long double b) { return a > b ? a : b; }
inline int SignOf(long double x) { return (x > 0.0L) - (x < 0.0L); }

} // namespace zx
