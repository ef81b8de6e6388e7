// The parcel feature-service reader (GML rings) on arbitrary bytes.

#include "online/cadastral_readers.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    // The same answer is read at two points, the second 100 east and north of the first, so the
    // reader meets each point it is given.
    for (const auto& [x, y] : {std::pair{1045000.0L, 745000.0L}, std::pair{1045100.0L, 745100.0L}}) {
        const zx::WfsParcel parcel = zx::ReadParcelWfsAnswer(answer, x, y);
        // A parcel reported as found must carry an identifier.
        if (parcel.found && parcel.identifier.empty())
            __builtin_trap();
    }
    return 0;
}
