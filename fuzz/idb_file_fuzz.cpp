// The identical-point list reader on arbitrary bytes: only whole valid lines
// become points, at most 400, each inside the republic's ranges.

#include "localparams/idb_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zx_idb_fuzz_" + std::to_string(::getpid()) + ".idb");
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size > 0)  // an empty input may come as a null pointer
            std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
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
