#pragma once

#include <array>

namespace zx {

// Unicode code point of every byte of the Czech DOS code page 852, the page
// that dBase tables with language driver 31 declare.
extern const std::array<char32_t, 256> kCp852ToUnicode;

} // namespace zx
