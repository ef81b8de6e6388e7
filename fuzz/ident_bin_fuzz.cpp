// Ident.bin readers on arbitrary bytes: the whole-file reader, the band reader
// and the post-correction's record reader must keep to whole records and say
// what is wrong in Czech, never crash.

#include "fuzz/scratch_file.h"
#include "core/ident_bin_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = zx::fuzz::ScratchPath("ident_bin_fuzz", ".bin").string();
    zx::fuzz::WriteScratch(path, data, size);
    zx::IdentBinContents contents;
    const zx::IdentBinStatus whole = zx::ReadIdentBinFile(path, contents);
    if (whole != zx::IdentBinStatus::Ok && zx::IdentBinStatusMessage(whole).empty())
        std::abort();
    if (contents.records.size() * zx::kIdentBinRecordSize > size)
        std::abort();
    for (const auto& [first, last] : {std::pair{0, 111}, std::pair{3, 3}, std::pair{110, 111}}) {
        std::vector<zx::IdentBinRecord> records;
        zx::ReadIdentBinBandsFile(path, first, last, records);
        if (records.size() > contents.records.size())
            std::abort();
    }
    zx::IdentBinHeader header;
    if (zx::ReadIdentBinHeaderFile(path, header)) {
        std::vector<zx::IdentBinRecord> records;
        zx::ReadIdentBinRecordsFile(path, header.FirstRecordOfBand[0], header.FirstRecordOfBand[111], records);
    }
    std::remove(path.c_str());
    return 0;
}
