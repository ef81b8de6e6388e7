// Files far larger than their format are refused by their size with the
// format's message, before they are read whole (sparse files keep this fast).

#include "localparams/idb_file.h"
#include "localparams/lpf_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>

namespace zx::test {
namespace {

// Each case writes a valid header and then grows the file to one byte over the format's limit or
// to 200 MB. Only the size can then cause the refusal.
TEST(OversizeFiles, ListAndParameterFilesAreRefusedByTheirSize)
{
    TempDir dir;
    struct Case {
        const char* name;
        std::uintmax_t size;
        std::function<bool(const std::filesystem::path&, std::string&)> load;
        std::string message;
    };
    const auto lpf = [](const std::filesystem::path& file, std::string& message) {
        LpfContent content;
        return LoadLpfFile(file, content, message);
    };
    const auto idb = [](const std::filesystem::path& file, std::string& message) {
        IdbList list;
        return LoadIdbFile(file, 300, list, message);
    };
    const std::string lpfMessage = "Soubor lokálních parametrů SADA.lpf nelze načíst: soubor je větší než 256 kB, "
                                   "soubor lokálních parametrů tak velký není";
    const std::string idbMessage = "Soubor identických bodů je větší než 1 MB, seznam identických bodů tak velký není";
    const Case cases[] = {
        {"SADA.lpf", kLpfFileMostBytes + 1, lpf, lpfMessage},
        {"SADA.lpf", 200'000'000, lpf, lpfMessage},
        {"body.idb", kIdbFileMostBytes + 1, idb, idbMessage},
        {"body.idb", 200'000'000, idb, idbMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " of " + std::to_string(c.size) + " bytes");
        const auto file = dir.file(c.name);
        WriteFileBytes(file, "FRAME[0]\r\n");
        // resize_file pads the file with zero bytes. On file systems that support sparse files, no
        // data is written for that padding.
        std::filesystem::resize_file(file, c.size);
        std::string message;
        EXPECT_FALSE(c.load(file, message));
        // The size message is the same however far the file exceeds the limit.
        EXPECT_EQ(message, c.message);
    }
}

} // namespace
} // namespace zx::test
