// The conversion parameter file (.par), read through a file as the window
// reads it.  Most inputs are fitted to the record's size (cut or padded with
// zeros), so that the checks of its values are reached; one in eight goes as
// it is, so that a file of another size meets the reader too.

#include "batch/par_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string file = "/tmp/zx_par_fuzz_" + std::to_string(getpid()) + ".par";
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (size % 8 != 0)
        bytes.resize(zx::kParFileSize);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    zx::ConversionParams params;
    bool srtm = false;
    std::string message;
    if (zx::LoadParFile(file, params, srtm, message)) {
        // What loads saves to a record that loads to the same parameters
        // (padding bytes and the derived decimal-degree flag are rewritten).
        const zx::ParRecord saved = zx::EncodeParRecord(params, srtm);
        zx::ConversionParams reloaded;
        bool srtmAgain = false;
        if (bytes.size() != saved.size() ||
            !zx::DecodeParRecord(saved.data(), saved.size(), reloaded, srtmAgain, message) ||
            zx::EncodeParRecord(reloaded, srtmAgain) != saved)
            __builtin_trap();
    }
    std::remove(file.c_str());
    return 0;
}
