#pragma once

// A 60,000-point identical-point database in a temporary file, the size of
// the national one: points spread over the bands, every 50th with a suspect
// Mxy, every 70th cancelled.

#include "core/ident_bin_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zx::bench {

inline constexpr int kIdentBenchPoints = 60000;

inline std::string WriteIdentBenchFile()
{
    const std::string path = (std::filesystem::temp_directory_path() / "zx_bench_Ident.bin").string();
    std::vector<std::uint8_t> bytes(kIdentBinHeaderSize + std::size_t{kIdentBenchPoints} * kIdentBinRecordSize);
    IdentBinHeader header;
    int band = -1;
    for (int k = 0; k < kIdentBenchPoints; ++k) {
        IdentBinRecord r;
        r.Id = std::to_string(100000 + k);
        r.Type = "TB";
        r.Usable = k % 70 != 0;
        r.Y = 430000.0L + k * 8.5L;  // ascending: bands in order
        r.X = 1000000.0L + (k % 997) * 100;
        r.H = 400;
        r.B = 49.5L;
        r.L = 15.5L;
        r.h = 445;
        r.Mxy = k % 50 == 0 ? 25 : 1.5L;
        r.DeltaH = 0.02L;
        int b = 0;
        IdentBinBandOf(r.Y, b);
        for (; band < b; ++band)
            header.FirstRecordOfBand[band + 1] = k + 1;
        EncodeIdentBinRecord(r, bytes.data() + IdentBinRecordOffset(k + 1));
    }
    for (++band; band < kIdentBinBands; ++band)
        header.FirstRecordOfBand[band] = kIdentBenchPoints;
    for (int b = 0; b < kIdentBinBands; ++b)
        for (int i = 0; i < 4; ++i)
            bytes[4 * b + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(header.FirstRecordOfBand[b]) >> (8 * i));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
}

} // namespace zx::bench
