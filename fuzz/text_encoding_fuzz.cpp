// The encoding detection of text inputs over any bytes: a text taken for
// Windows-1250 comes back unchanged, a UTF-8 one never longer than it was.

#include "core/text_encoding.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool utf8 = zx::IsUtf8Text(bytes);
    const std::string text = zx::TextInputToCp1250(bytes);
    if (!utf8 && text != bytes)
        __builtin_trap();
    if (text.size() > bytes.size())
        __builtin_trap();
    return 0;
}
