#pragma once

#include <array>

namespace zx {

// Unicode code point of every Windows-1250 byte.  The five bytes the code page
// leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) map to the C1 control of the
// same number, as Windows itself converts them: such a byte then survives a
// trip through UTF-8 instead of turning into a zero byte that ends the text.
extern const std::array<char32_t, 256> kCp1250ToUnicode;

} // namespace zx
