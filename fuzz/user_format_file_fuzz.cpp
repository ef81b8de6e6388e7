// The batch run of a user-format input: a text, CSV or dBase file read
// record by record in a format the first bytes choose
// (fuzz/user_format_feed.h); the rest is the file.  A dBase input has its
// translation detected as the editor detects it.

#include "fuzz/scratch_file.h"
#include "batch/batch_run.h"
#include "batch/dbf_view.h"
#include "batch/user_format_reader.h"
#include "fuzz/batch_reader_feed.h"
#include "fuzz/user_format_feed.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const zx::fuzz::ScratchFolder scratch("user_format_fuzz");
    const std::filesystem::path& folder = scratch.path();
    if (size < zx::fuzz::kFormatChoiceBytes)
        return 0;
    const zx::fuzz::FuzzedFormat fuzzed = zx::fuzz::FormatOfChoiceBytes(data);
    const std::string content(reinterpret_cast<const char*>(data) + zx::fuzz::kFormatChoiceBytes,
                              size - zx::fuzz::kFormatChoiceBytes);
    const std::filesystem::path file = folder / (fuzzed.dbf ? "input.dbf" : fuzzed.csv ? "input.csv" : "input.txt");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    zx::userInputFormat = fuzzed.format;
    zx::batchRun.InputIsDbf = fuzzed.dbf;
    zx::batchRun.InputIsCsv = fuzzed.csv && !fuzzed.dbf;
    zx::batchRun.InputIsTxt = !fuzzed.csv && !fuzzed.dbf;
    if (fuzzed.dbf)
        zx::inputDbfView.Translate = zx::DetectDbfTranslation(file);
    zx::fuzz::FeedBatchReader(zx::ConvertUserFormatFile, file.string(), fuzzed.dbf ? std::string() : content);
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return 0;
}
