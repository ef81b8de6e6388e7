// The g7t reader of the batch conversion.

#include "batch/geographic_readers.h"
#include "fuzz/batch_reader_feed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zx::fuzz::FeedBatchReader(zx::ConvertG7tFile, "pts.g7t", data, size);
    return 0;
}
