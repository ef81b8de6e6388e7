// The geology identify (JSON) reader on arbitrary bytes.

#include "online/nature_readers.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zx::NatureInfo::Geology geology;
    zx::ReadGeologyAnswer({reinterpret_cast<const char*>(data), size}, geology);
    return 0;
}
