// The defunct-settlement table reader on arbitrary bytes.

#include "online/defunct_settlements.h"

#include <cstddef>
#include <cstdint>

// Parses the bytes and stops hard when an error message and entries come back together.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const zx::DefunctSettlementTable table =
        zx::ParseDefunctSettlements({reinterpret_cast<const char*>(data), size});
    if (!table.Error.empty() && !table.Entries.empty())
        __builtin_trap();
    // Each entry needs category text, a name, a district and positive coordinates; written as !(v
    // > 0) so that a NaN coordinate also stops the run.
    for (const zx::DefunctSettlement& entry : table.Entries)
        if (zx::DefunctCategoryText(entry.Category).empty() || entry.Name.empty() || entry.District.empty()
            || !(entry.Y > 0.0L) || !(entry.X > 0.0L))
            __builtin_trap();
    return 0;
}
