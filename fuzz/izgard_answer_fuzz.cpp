// The point-height answer of the environment agency's service, any bytes.

#include "core/number_text.h"
#include "terrain/web_heights.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = zx::ReadIzgardAnswer(std::string_view(reinterpret_cast<const char*>(data), size));
    long double value = 0.0L;
    if (!zx::TextToReal(text, value))
        __builtin_trap();  // the text shown is always a number
    return 0;
}
