// The .prj beside a shapefile over any bytes: the system it names and the
// refusal's message, the name never longer than its limit.

#include "batch/prj_file.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const zx::PrjDescription prj = zx::DescribePrj(std::string_view(reinterpret_cast<const char*>(data), size));
    if (prj.Name.size() > 80)
        __builtin_trap();
    (void)zx::ForeignSystemMessage(prj, "nebyl převeden žádný bod");
    return 0;
}
