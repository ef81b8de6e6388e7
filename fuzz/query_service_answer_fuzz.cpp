// The geoportal query-service page reader on arbitrary bytes.

#include "online/geonames_search.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zx::GeonamesStore store;
    const zx::GeonamesPage page =
        zx::ReadQueryServicePage({reinterpret_cast<const char*>(data), size}, "a", zx::kMatchContains, store);
    // Added must equal the rows now in the store, and -1 is the lowest total allowed.
    if (page.Added != int(store.Rows.size()) || page.Total < -1)
        __builtin_trap();
    return 0;
}
