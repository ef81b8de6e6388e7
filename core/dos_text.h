#pragma once

// Texts of dBase tables written in the Czech DOS code page 852, to and from
// the program's Windows-1250, and of tables in ISO 8859-2.  A character the
// target page lacks becomes its nearest ASCII sign where it has one (the
// typographic dashes and quotes of Windows-1250: "-", "'", "\""), else "?"
// (the DOS box-drawing signs).

#include <string>
#include <string_view>

namespace zx {

std::string Cp852ToCp1250(std::string_view text);
std::string Cp1250ToCp852(std::string_view text);
std::string Latin2ToCp1250(std::string_view text);

} // namespace zx
