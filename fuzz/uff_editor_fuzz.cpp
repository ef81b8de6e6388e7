// A saved user format (.uff) loaded into the editor for an input file, as
// "Načíst" does: the file read, the record checked and applied, the sample
// line read and cut into the previews, the format confirmed and closed.
// Input: the .uff file, then (after the part marker) the input file, a
// dBase table when it begins with the dBase III mark, CSV when its first line
// holds a semicolon, else text.  Most .uff parts are fitted to one record
// (cut or padded with zeros), so that the record's checks are reached; one
// in eight goes as it is.  A format that loads saves to a record that loads
// again.

#include "fuzz/scratch_file.h"
#include "batch/uff_file.h"
#include "batch/user_format.h"
#include "batch/user_format_editor.h"
#include "fuzz/split_input.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const zx::fuzz::ScratchFolder scratch("uff_editor_fuzz");
    const std::filesystem::path& folder = scratch.path();
    const auto [uff, sample] = zx::fuzz::SplitInput(data, size);
    zx::EditorInput input;
    input.dbf = !sample.empty() && sample.front() == '\x03';
    input.csv = !input.dbf && sample.substr(0, sample.find('\n')).find(';') != std::string_view::npos;
    input.file = folder / (input.dbf ? "input.dbf" : input.csv ? "input.csv" : "input.txt");
    zx::fuzz::WriteScratch(input.file, sample);
    std::string record(uff);
    if (size % 8 != 0)
        record.resize(zx::kUffRecordSize);
    const std::filesystem::path uffFile = folder / "format.uff";
    zx::fuzz::WriteScratch(uffFile, record);

    zx::userInputFormat = zx::UserInputFormat{};
    zx::UserFormatEditor editor;
    (void)editor.Show(input);
    std::array<unsigned char, zx::kUffRecordSize> bytes{};
    if (zx::LoadUffFile(uffFile, bytes) != zx::UffFileResult::Done || !editor.Load(bytes, "11.02").empty())
        return 0;
    editor.ReadSampleLine();
    editor.PreviewSampleItems();
    (void)editor.Confirm();
    editor.Close();
    if (zx::CheckInputFormatRecord(zx::EncodeInputFormatRecord(editor.RecordToSave()), "11.02", input.dbf) !=
        zx::UffCheck::Accepted)
        __builtin_trap();
    return 0;
}
