// The shapefile reader over any bytes: a main file or an index file.

#include "batch/shp_file.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zx::ShpFile file;
    if (zx::ReadShapefile(std::span<const unsigned char>(data, size), file) == zx::ShpReadResult::Read)
        for (const zx::ShpShape& shape : file.shapes)
            for (int p = 0; p < shape.PartCount(); ++p)
                (void)shape.Part(p).size();
    return 0;
}
