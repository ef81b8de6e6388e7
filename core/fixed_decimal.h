#pragma once

// A long double written with a fixed number of decimals, rounded half to even
// on its exact binary value: the very digits of printf("%.*Lf") and of
// std::to_chars(fixed, precision), found by 128-bit integer arithmetic
// instead of their general multi-precision path, which costs microseconds a
// text.  Every point fills some forty such texts.

#include <string>

namespace zx {

// Appends the text ("-" for a negative value or a negative zero, the integer
// digits, then "." and the decimals unless there are none) to text and returns
// true.  Returns false, appending nothing, for what it does not serve: a
// non-finite value, |value| of 2^63 or more or below 2^-64 but not zero, or
// decimals outside 0..19.  With a width, blanks go before a shorter text so
// that it takes width characters.
bool WriteFixedDecimal(std::string& text, long double value, int decimals, int width = 0);

} // namespace zx
