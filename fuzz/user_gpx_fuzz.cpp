// The GPX reader of the user map (waypoints, tracks and their segments).

#include "fuzz/point_file_feed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zx::fuzz::FeedPointFile(zx::ReadGpxPoints, data, size);
    return 0;
}
