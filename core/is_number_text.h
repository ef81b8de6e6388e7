#pragma once

#include <string>

namespace zx {

// True when the text is a decimal number: an optional sign directly followed
// by a digit, then digits, an optional "." or "," and fraction, an optional
// exponent; blanks around the number are allowed.
bool IsNumberText(const std::string& text);

} // namespace zx
