#pragma once

// Texts of dBase tables written in the Czech DOS code page 852, to and from
// the program's Windows-1250.  A character the target page lacks (the DOS
// box-drawing signs, the typographic quotes of Windows-1250) becomes "?".

#include <string>
#include <string_view>

namespace zx {

std::string Cp852ToCp1250(std::string_view text);
std::string Cp1250ToCp852(std::string_view text);

} // namespace zx
