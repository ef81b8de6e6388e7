// The cadastral web site's parcel, buildings and building pages on arbitrary bytes.

#include "online/cadastral_readers.h"
#include "online/cadastral_requests.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Reads the same bytes as every page kind into one info, once without and once with the distance
// check, and stops hard on any non-empty link leading off the cadastral site.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    for (const bool checkDistance : {false, true}) {
        zx::KatNemInfo info;
        // The same point is set in each pass, so the two passes differ only in checkDistance.
        info.PointX = 1045000.0L;
        info.PointY = 745000.0L;
        zx::ReadParcelPage(page, info, checkDistance);
        zx::ReadParcelBuildingsPage(page, info);
        // The building page is read with two different third arguments, but only building 0's
        // addresses are checked afterwards.
        zx::ReadBuildingPage(page, info, 1);
        zx::ReadBuildingPage(page, info, 6);
        for (const std::string* address : {&info.ParcelOwnersAddress, &info.ParcelBuildingsAddress,
                                           &info.Buildings[0].PageAddress, &info.Buildings[0].OwnersAddress})
            if (!address->empty() && !zx::IsCadastralSiteAddress(*address))
                __builtin_trap();
    }
    return 0;
}
