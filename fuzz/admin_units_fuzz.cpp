// The administrative-units answer reader on arbitrary bytes.

#include "online/admin_units_query.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Passes the bytes unchanged to the reader and accepts any result except one marked found that
// carries no cadastral territory.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const zx::SpravClen units = zx::ReadAdminUnitsAnswer({reinterpret_cast<const char*>(data), size});
    if (units.Status == zx::kAdminUnitsFound && units.CadastralTerritory.empty())
        __builtin_trap();
    return 0;
}
