// The dBase access over any bytes: the translation the editor detects, then
// every field of every record, translated and as stored.

#include "batch/dbf_table.h"
#include "batch/dbf_view.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zx_dbf_fuzz_" + std::to_string(getpid()) + ".dbf");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    (void)zx::DetectDbfTranslation(file);
    for (bool translate : {true, false}) {
        zx::DbfTable table;
        if (table.Open(file, translate) != zx::DbfOpenResult::Opened)
            break;
        for (int i = 0; i < table.FieldCount(); ++i)
            (void)table.FieldName(i);
        for (table.First(); !table.Eof(); table.Next())
            (void)zx::DbfFieldLines(table);
        table.MoveBy(-5);
    }
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return 0;
}
