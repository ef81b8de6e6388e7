// The dBase access over any bytes: the translation the editor detects, then
// every field of every record, translated and as stored.  A table cut short
// is refused at its header, so most inputs are padded with blanks to the
// size their header declares (records shifted by a cut then reach the
// reading); one in eight goes as it is.

#include "fuzz/scratch_file.h"
#include "batch/dbf_table.h"
#include "batch/dbf_view.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path file = zx::fuzz::ScratchPath("dbf_fuzz", ".dbf");
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (size % 8 != 0 && size >= 12) {
        const auto u = [&](std::size_t at) { return static_cast<std::size_t>(data[at]); };
        const std::size_t records = u(4) | u(5) << 8 | u(6) << 16 | u(7) << 24;
        const std::size_t declared = (u(8) | u(9) << 8) + records * (u(10) | u(11) << 8);
        if (declared > size && declared <= size + 65536)
            bytes.resize(declared, ' ');
    }
    zx::fuzz::WriteScratch(file, bytes);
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
