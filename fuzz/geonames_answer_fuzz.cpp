// The geographic-names page reader (both groups) on arbitrary bytes.

#include "online/geonames_search.h"

#include <cstddef>
#include <cstdint>

// Reads the bytes as group 1 and then group 2 into one shared store; each page must report a
// non-negative added count and a total not below -1.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    zx::GeonamesStore store;
    for (int group = 1; group <= 2; ++group) {
        const zx::GeonamesPage page = zx::ReadGeonamesPage(answer, group, "a", zx::kMatchContains, store);
        if (page.Added < 0 || page.Total < -1)
            __builtin_trap();
    }
    return 0;
}
