// The options file (.cfg) read as "Načíst volby" reads it.  Most inputs are
// fitted to the record's size (cut or padded with zeros), so that the checks
// of its fields are reached; one in eight goes as it is, so that a file of
// another size meets the reader too.  A record that loads writes back to one
// that loads.

#include "fuzz/scratch_file.h"
#include "app/logic/options_file.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path file = zx::fuzz::ScratchPath("options_fuzz", ".cfg");
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (size % 8 != 0)
        bytes.resize(zx::kOptionsFileSize);
    zx::fuzz::WriteScratch(file, bytes);
    zx::OptionsFileBuffer buffer{};
    zx::OptionsFileRecord record;
    std::string message;
    if (zx::LoadOptionsFile(file, buffer, record, "11.02", message)) {
        zx::OptionsFileBuffer written = buffer;
        zx::WriteOptionsRecord(written, record);
        zx::OptionsFileRecord again;
        if (zx::ReadOptionsRecord(again, written, "11.02") != zx::OptionsRecordCheck::Valid)
            __builtin_trap();
    }
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return 0;
}
