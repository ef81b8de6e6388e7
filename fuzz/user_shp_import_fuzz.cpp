// The user map's shapefile import past its reading: the table's code page,
// the column choice of the attribute dialog (field names, the fields of a
// record, "Nastavit") and the import of the points with the columns chosen.
// Input as the shp_conversion harness's: one byte of choices, the .shp, then
// (after the part marker) the .dbf; for most inputs the header's file length
// is set to the part's length, so that a record changed in size still
// reaches the import.

#include "batch/dbf_table.h"
#include "batch/shp_file.h"
#include "fuzz/scratch_file.h"
#include "fuzz/split_input.h"
#include "mapdata/shp_dbf_choice.h"
#include "mapdata/shp_import.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const zx::fuzz::ScratchFolder scratch("user_shp_import_fuzz");
    if (size == 0)
        return 0;
    const std::uint8_t choice = data[0];
    const auto [shpPart, dbf] = zx::fuzz::SplitInput(data + 1, size - 1);
    std::string shpBytes(shpPart);
    if (size % 8 != 0 && shpBytes.size() >= static_cast<std::size_t>(zx::kShpHeaderSize))
        zx::PutInt32BigEndian(static_cast<std::int32_t>(shpBytes.size() / 2),
                              reinterpret_cast<unsigned char*>(shpBytes.data()) + 24);
    zx::ShpFile shp;
    if (zx::ReadShapefile(std::span(reinterpret_cast<const unsigned char*>(shpBytes.data()), shpBytes.size()), shp) !=
        zx::ShpReadResult::Read)
        return 0;
    const std::filesystem::path dbfFile = scratch.path() / "input.dbf";
    std::error_code ignored;
    if (dbf.empty())
        std::filesystem::remove(dbfFile, ignored);
    else
        zx::fuzz::WriteScratch(dbfFile, dbf);

    // The dialog: code page, field names, the fields of a record, the choice.
    zx::shpDbfChoice = {};
    zx::shpDbfChoice.ShpDbfFileName = dbfFile.string();
    zx::DbfTable shown;
    const zx::DbfFieldChoiceView view = zx::FillDbfFieldChoice(shown, true, true, (choice >> 4) & 7);
    if (view.opened && view.choiceItems.empty())
        __builtin_trap();  // "nenačítat" stands first whatever the table
    zx::FillDbfFieldChoice(shown, false, false, choice >> 2);
    const int boxes = static_cast<int>(view.choiceItems.size());
    const int name = boxes ? (choice & 3) % boxes : 0, description = boxes ? ((choice >> 2) & 3) % boxes : 0,
              height = boxes ? ((choice >> 5) & 3) % boxes : 0;
    const bool taken = zx::ApplyDbfFieldChoice(name, description, height);
    const bool twice = (name > 0 && (name == description || name == height)) || (description > 0 && description == height);
    if (taken == twice)
        __builtin_trap();  // a column chosen for two purposes is refused, any other choice kept
    shown.Close();

    // The import with the columns chosen.
    zx::ShpAttributeChoice attributes;
    attributes.wanted = view.opened && zx::shpDbfChoice.ShpDbfAttributes && (choice & 0x80) == 0;
    attributes.translate = zx::shpDbfChoice.ShpDbfTranslation;
    for (int i = 0; i < 3; ++i)
        attributes.columns[static_cast<std::size_t>(i)] = zx::shpDbfChoice.ShpDbfColumns[i + 1];
    zx::DbfTable table;
    if (attributes.wanted && table.Open(dbfFile, attributes.translate) != zx::DbfOpenResult::Opened)
        attributes.wanted = false;
    static const auto store = std::make_unique<zx::UserPointStore>();
    *store = {};
    int recordsRead = 0;
    zx::ImportShpPoints(*store, shp, attributes, attributes.wanted ? &table : nullptr, recordsRead);
    const int count = store->UserPointCount;
    if (count < 0 || count > zx::kUserPointCapacity || recordsRead < 0)
        __builtin_trap();
    // The links of the drawn lines stay among the points.
    for (int k = 1; k <= count; ++k) {
        const zx::UserPointLink& link = store->UserPointLinks[k];
        if (link.Previous < 0 || link.Previous > count || link.Next < 0 || link.Next > count)
            __builtin_trap();
    }
    return 0;
}
