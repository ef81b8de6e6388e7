// The gazetteer's KML readers (addresses and names) on arbitrary bytes.

#include "online/gazetteer_search.h"

#include <cstddef>
#include <cstdint>

// Both readers write into one store in turn; afterwards neither its address list nor its name list
// may exceed the store's capacity.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    zx::GazetteerStore store;
    zx::ReadGazetteerAddresses(answer, store);
    zx::ReadGazetteerNames(answer, store);
    if (int(store.Addresses.size()) > zx::GazetteerStore::kCapacity || int(store.Names.size()) > zx::GazetteerStore::kCapacity)
        __builtin_trap();
    return 0;
}
