// Heights read from a grid file of any content and length: the file is the
// grid's size with the input repeated where the points read it, or the input
// cut short; the points are taken from the input's first bytes.

#include "fuzz/scratch_file.h"
#include "core/settings.h"
#include "terrain/srtm_grid.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The input repeated from `offset` over `length` bytes of the grid file.
void WriteRepeated(std::FILE* file, const std::uint8_t* data, std::size_t size, long long offset, long long length)
{
    if (size == 0 || std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0)
        return;
    for (long long written = 0; written < length;) {
        const auto chunk = static_cast<std::size_t>(std::min<long long>(length - written, static_cast<long long>(size)));
        std::fwrite(data, 1, chunk, file);
        written += static_cast<long long>(chunk);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = zx::fuzz::ScratchPath("srtm_grid_fuzz", ".bin").string();
    std::uint32_t seed = 0;
    if (size > 0)  // an empty input may come as a null pointer
        std::memcpy(&seed, data, std::min<std::size_t>(size, sizeof seed));
    const long double points[][2] = {
        {51.2L, 12.0L},
        {48.5L, 19.0L},
        {51.2L - (seed % 4000) / 1200.0L, 12.0L + (seed % 9000) / 1200.0L},
        {51.2L - (seed & 0xff) * 1e-5L, 12.0L + ((seed >> 8) & 0xff) * 1e-5L},
    };

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    // Mostly a grid of the full size, so that heights are interpolated: a
    // sparse file with the input repeated over the rows the points read.
    // Otherwise the input alone, a grid cut short.
    if (seed % 8 != 0) {
        if (::ftruncate(::fileno(file), static_cast<off_t>(zx::kSrtmFileBytes)) != 0) {
            std::fclose(file);
            return 0;
        }
        for (const auto& p : points) {
            const long long row = std::clamp<long long>(static_cast<long long>((zx::kSrtmNorth - p[0]) * 1200.0L), 0,
                                                        zx::kSrtmRows - 2);
            WriteRepeated(file, data, size, row * zx::kSrtmRowBytes, 2 * zx::kSrtmRowBytes);
        }
    } else if (size > 0) {
        std::fwrite(data, 1, size, file);
    }
    std::fclose(file);
    // The grid of the full size is taken whatever it holds; an input cut short never is.
    if (zx::IsCompleteSrtmGrid(path) != (seed % 8 != 0))
        __builtin_trap();
    zx::environment.SrtmFilePath = path;

    for (const auto& p : points) {
        const long double h = zx::SrtmGridHeight(false, p[0], p[1]);
        if (!(h >= 0.0L && h <= 65535.0L))
            __builtin_trap();
    }
    std::remove(path.c_str());
    return 0;
}
