// The land-cover and forest-typology XML answers on arbitrary bytes.

#include "online/nature_readers.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    zx::NatureInfo info;
    zx::ReadZabagedAnswer(answer, info.landscape);
    zx::ReadForestAnswer(answer, info.forest);
    return 0;
}
