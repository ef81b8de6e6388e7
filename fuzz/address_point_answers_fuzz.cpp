// The address-point search's answer readers on arbitrary bytes: the query
// service's address page, the geographic names of the parts lookup, the
// address attributes of a point and the territory page with its municipality.

#include "online/address_points.h"
#include "online/municipality_parts.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    const zx::AddressPointPage page = zx::ReadAddressPointPage(answer);
    if (page.Pages < -1 || page.Total < -1)
        __builtin_trap();
    zx::ObecBlock block;
    zx::ReadMunicipalityPartsPage(answer, "Libeň", block);
    zx::ReadMunicipalityPartsPage(answer, "", block);
    if (block.Parents.size() > std::size_t(zx::ObecBlock::kCapacity)
        || block.Municipalities.size() > std::size_t(zx::ObecBlock::kCapacity))
        __builtin_trap();
    zx::AdrBlock attributes;
    zx::ReadAddressAttributes(answer, attributes);
    attributes.PageMunicipality = zx::ReadTerritoryMunicipality(answer);
    zx::AddressLocality(attributes);
    return 0;
}
