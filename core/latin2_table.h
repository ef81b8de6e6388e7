#pragma once

#include <array>

namespace zx {

// Unicode code point of every byte of ISO 8859-2 (Latin-2), a code page GIS
// tools declare for dBase tables in a ".cpg" file.
extern const std::array<char32_t, 256> kLatin2ToUnicode;

} // namespace zx
