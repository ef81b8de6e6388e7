// The natural-conditions text answers (";" fields) and the geological legend page on arbitrary bytes.

#include "online/nature_readers.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Every reader below gets these same bytes as its whole answer; the view holds no terminator,
    // so a reader that reads past size leaves the input.
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    zx::NatureInfo info;
    zx::ReadGeomorphologyAnswer(answer, info.geomorphology);
    zx::ReadPhytogeographyAnswer(answer, info.phytogeography);
    zx::ReadLandscapeAnswer(answer, info.landscape);
    // The climate, vegetation, CORINE and soil readers all write into info.landscape, like the
    // landscape reader before them, so each is fed a landscape that earlier readers may already
    // have filled.
    zx::ReadClimateAnswer(answer, info.landscape);
    zx::ReadVegetationAnswer(answer, info.landscape);
    zx::ReadCorineAnswer(answer, info.landscape);
    zx::ReadSoilAnswer(answer, info.landscape);
    zx::ReadHydrogeologyAnswer(answer, info.hydrogeology);
    zx::ReadProtectedAreasAnswer(answer, info.protectedAreas);
    zx::ReadGeologyLegendAnswer(answer, info.geology);
    return 0;
}
