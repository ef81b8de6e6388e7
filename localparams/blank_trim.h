#pragma once

// Texts of fixed-width fields and formatted numbers without their padding blanks.

#include <string>
#include <string_view>

namespace zx {

// Without leading and trailing blanks (spaces only).
std::string TrimBlanks(std::string_view text);

} // namespace zx
