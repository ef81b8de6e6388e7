// The identical-point list reader on arbitrary bytes: only whole valid lines
// become points, at most 400, each inside the republic's ranges.

#include "fuzz/scratch_file.h"
#include "localparams/idb_file.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path path = zx::fuzz::ScratchPath("idb_fuzz", ".idb");
    zx::fuzz::WriteScratch(path, data, size);
    zx::IdbList list;
    std::string message;
    if (zx::LoadIdbFile(path, 450.0L, list, message)) {
        if (list.Points.empty() || list.Points.size() > static_cast<std::size_t>(zx::kIdentListCapacity))
            std::abort();
        for (const zx::IdentPoint& p : list.Points)
            if (!(p.B >= 48.5L && p.B <= 51.2L && p.Y >= 400000 && p.Y <= 950000 && p.Tick))
                std::abort();
    } else if (message.empty()) {
        std::abort();
    }
    std::filesystem::remove(path);
    return 0;
}
