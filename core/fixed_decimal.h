#pragma once

// A long double written with a fixed number of decimals, rounded half to even
// on its exact binary value: the very digits of printf("%.*Lf") and of
// std::to_chars(fixed, precision), found by 128-bit integer arithmetic
// instead of their general multi-precision path, which costs microseconds a
// text.  Every point fills some forty such texts.

#include <cstdint>
#include <string>

namespace zx {

// The rounded digits of a value with a fixed number of decimals: |value|
// written is whole, then fraction with exactly that many digits (leading
// zeros included).  Callers that test the digits before writing them (the
// seconds of an angle that must not show 60) split once and write the same
// split.
struct FixedDecimal {
    std::uint64_t whole = 0;
    std::uint64_t fraction = 0;
    bool negative = false;  // the sign bit: a negative zero too, as printf writes it
};

// False, leaving digits untouched, for what WriteFixedDecimal does not serve.
bool SplitFixedDecimal(FixedDecimal& digits, const long double& value, int decimals);

// The text of a split (sign, whole digits, "." and the decimals unless there
// are none) ending just before end; returns where it begins.  At most
// kFixedDecimalMaxLength characters.
constexpr int kFixedDecimalMaxLength = 41;
char* FixedDecimalBefore(char* end, const FixedDecimal& digits, int decimals);

// Appends the text ("-" for a negative value or a negative zero, the integer
// digits, then "." and the decimals unless there are none) to text and returns
// true.  Returns false, appending nothing, for what it does not serve: a
// non-finite value, |value| of 2^63 or more or below 2^-64 but not zero, or
// decimals outside 0..19.  With a width, blanks go before a shorter text so
// that it takes width characters.
bool WriteFixedDecimal(std::string& text, const long double& value, int decimals, int width = 0);

// The same text written forward from at, which must have room for
// max(width, kFixedDecimalMaxLength) characters; returns its end, or nullptr
// (nothing written) where WriteFixedDecimal returns false.  For writers that
// build long records in a buffer of their own.
char* PutFixedDecimal(char* at, const long double& value, int decimals, int width = 0);

} // namespace zx
