// The cadastral map's parcel (XML) and building (text) point answers on arbitrary bytes.

#include "online/cadastral_readers.h"
#include "online/cadastral_requests.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Both readers fill the same info in turn, so the building reader starts from whatever the parcel
// reader left; afterwards each page address must be empty or belong to the cadastral site.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    zx::KatNemInfo info;
    zx::ReadParcelFeatureInfoAnswer(answer, info);
    zx::ReadBuildingFeatureInfoAnswer(answer, info);
    for (const std::string* address : {&info.ParcelPageAddress, &info.BuildingPageAddress, &info.BuildingParcelPageAddress})
        if (!address->empty() && !zx::IsCadastralSiteAddress(*address))
            __builtin_trap();
    return 0;
}
