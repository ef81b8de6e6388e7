// The TomTom OV2 reader of the user map: record lengths as the file gives them.

#include "fuzz/point_file_feed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zx::fuzz::FeedPointFile(
        [](std::string_view bytes, zx::PointFileContent& content) {
            zx::ReadOv2Points(bytes, content);
            return true;
        },
        data, size);
    return 0;
}
