// The point-field service's GetFeatureInfo answer, any bytes: the page taken
// from it is one line with no markup left in it, and the web-address test
// that guards the opener takes whatever came out.

#include "core/web_access.h"
#include "localparams/point_field_check.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string page =
        zx::PointFieldPageFromAnswer(std::string_view(reinterpret_cast<const char*>(data), size));
    if (page.find('\n') != std::string::npos || page.find("</") != std::string::npos)
        __builtin_trap();
    (void)zx::IsWebAddress(page);
    return 0;
}
