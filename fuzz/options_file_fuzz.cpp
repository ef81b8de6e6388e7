// The options file (.cfg) read as "Načíst volby" reads it.  Most inputs are
// fitted to the record's size (cut or padded with zeros), so that the checks
// of its fields are reached; one in eight goes as it is, so that a file of
// another size meets the reader too.  A record that loads writes back to one
// that loads.

#include "app/logic/options_file.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zx_options_fuzz_" + std::to_string(getpid()) + ".cfg");
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (size % 8 != 0)
        bytes.resize(zx::kOptionsFileSize);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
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
