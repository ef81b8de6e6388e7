// The batch conversion of a shapefile past its reading: every vertex is
// converted, lines and rings linked, attributes taken from the table beside
// it in the columns the first byte chooses.  Input: one byte of choices, the
// .shp, then (after the part marker) the .dbf.  The reading itself has its
// own harness (shapefile), so for most inputs the header's file length is
// set to the part's length, and a record changed in size still reaches the
// conversion; one in eight keeps the length it has.

#include "fuzz/scratch_file.h"
#include "batch/shp_file.h"
#include "batch/shp_reader.h"
#include "core/computed_points.h"
#include "fuzz/batch_reader_feed.h"
#include "fuzz/split_input.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const zx::fuzz::ScratchFolder scratch("shp_conversion_fuzz");
    const std::filesystem::path& folder = scratch.path();
    if (size == 0)
        return 0;
    const std::uint8_t choice = data[0];
    const auto [shpPart, dbf] = zx::fuzz::SplitInput(data + 1, size - 1);
    std::string shp(shpPart);
    if (size % 8 != 0 && shp.size() >= static_cast<std::size_t>(zx::kShpHeaderSize))
        zx::PutInt32BigEndian(static_cast<std::int32_t>(shp.size() / 2),
                              reinterpret_cast<unsigned char*>(shp.data()) + 24);
    const std::filesystem::path shpFile = folder / "input.shp", dbfFile = folder / "input.dbf";
    zx::fuzz::WriteScratch(shpFile, shp);
    std::error_code ignored;
    if (dbf.empty())
        std::filesystem::remove(dbfFile, ignored);
    else
        zx::fuzz::WriteScratch(dbfFile, dbf);

    // Name, description and height each from column 0 (none) to 3.
    zx::SetShpAttributeDialog([choice](const std::filesystem::path&) {
        zx::ShpAttributeChoice c;
        c.wanted = choice & 1;
        c.translate = choice & 2;
        c.columns = {(choice >> 2) & 3, (choice >> 4) & 3, (choice >> 6) & 3};
        return c;
    });
    zx::batchRun.ShpLineInput = false;
    zx::fuzz::FeedBatchReader(zx::ConvertShpFile, shpFile.string(), std::string());

    // Every vertex of a line input links to a point of the list.
    const zx::ComputedPoints& points = zx::computedPoints;
    for (int k = 1; zx::batchRun.ShpLineInput && k <= points.ComputedPointCount; ++k)
        if (points.ShpPointLinks[k] < 0 || points.ShpPointLinks[k] > points.ComputedPointCount)
            __builtin_trap();
    return 0;
}
