// Heights read from a grid file of any content and length: the file is the
// input repeated up to the grid's size or cut short, and the points are
// taken from the input's first bytes.

#include "core/settings.h"
#include "terrain/srtm_grid.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("srtm_grid_fuzz_" + std::to_string(::getpid()) + ".bin"))
            .string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    zx::environment.SrtmFilePath = path;

    std::uint32_t seed = 0;
    std::memcpy(&seed, data, std::min<std::size_t>(size, sizeof seed));
    const long double points[][2] = {
        {51.2L, 12.0L},
        {48.5L, 19.0L},
        {51.2L - (seed % 4000) / 1200.0L, 12.0L + (seed % 9000) / 1200.0L},
        {51.2L - (seed & 0xff) * 1e-5L, 12.0L + ((seed >> 8) & 0xff) * 1e-5L},
    };
    for (const auto& p : points) {
        const long double h = zx::SrtmGridHeight(false, p[0], p[1]);
        if (!(h >= 0.0L && h <= 65535.0L))
            __builtin_trap();
    }
    std::remove(path.c_str());
    return 0;
}
