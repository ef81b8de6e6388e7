#pragma once

// A full-size terrain grid for the terrain benchmarks, written once per
// program into the temporary folder (a gently rolling surface, so that the
// heights are all above 0), removed at exit.

#include "core/settings.h"
#include "terrain/srtm_grid.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace zx::bench {

class BenchTerrainGrid {
public:
    BenchTerrainGrid()
    {
        path_ = (std::filesystem::temp_directory_path() / ("bench_srtm_" + std::to_string(::getpid()) + ".bin"))
                    .string();
        std::vector<unsigned char> bytes(static_cast<std::size_t>(kSrtmFileBytes));
        std::size_t at = 0;
        for (int r = 1; r <= kSrtmRows; ++r)
            for (int c = 1; c <= kSrtmColumns; ++c) {
                const int h = 400 + static_cast<int>(200 * std::sin(r * 0.01) * std::cos(c * 0.013));
                bytes[at++] = static_cast<unsigned char>(h & 0xff);
                bytes[at++] = static_cast<unsigned char>(h >> 8);
            }
        std::FILE* file = std::fopen(path_.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        environment.SrtmFilePath = path_;
        environment.SrtmPresent = true;
        InstallSrtmGridReader();
    }
    ~BenchTerrainGrid() { std::remove(path_.c_str()); }

private:
    std::string path_;
};

// Installed for the whole program on first use.
inline void UseBenchTerrainGrid()
{
    static BenchTerrainGrid grid;
}

} // namespace zx::bench
