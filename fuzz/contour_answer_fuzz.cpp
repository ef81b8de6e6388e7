// The GetFeatureInfo answer of the contour layer, any bytes.

#include "terrain/web_heights.h"

#include <cmath>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    long double height = -1.0L;
    const bool found =
        zx::ReadZabagedContourAnswer(std::string_view(reinterpret_cast<const char*>(data), size), height);
    if (!found && height != 0.0L)
        __builtin_trap();
    return 0;
}
