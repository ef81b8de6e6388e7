// The Nominatim page reader on arbitrary bytes.

#include "online/nominatim_search.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zx::OsmStore store;
    const zx::NominatimPage page = zx::ReadNominatimPage({reinterpret_cast<const char*>(data), size}, store);
    // The page's Added count must equal the places now in the store, and a page not read as XML
    // must add none.
    if (page.Added != int(store.Places.size()) || (!page.Xml && page.Added != 0))
        __builtin_trap();
    return 0;
}
