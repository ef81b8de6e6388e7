#pragma once

// Texts of fixed-width fields, file records and formatted numbers without
// their padding blanks.

#include <string>
#include <string_view>

namespace zx {

// Without the leading and trailing characters of blanks (spaces and tabs
// unless the caller names its own).
std::string TrimBlanks(std::string_view text, std::string_view blanks = " \t");
// The same piece of text, not copied: for writers that append it at once.
std::string_view TrimBlanksView(std::string_view text, std::string_view blanks = " \t");

} // namespace zx
