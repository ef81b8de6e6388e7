// The OziExplorer waypoint reader of the user map.

#include "fuzz/point_file_feed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zx::fuzz::FeedPointFile(zx::ReadOziWptPoints, data, size);
    return 0;
}
