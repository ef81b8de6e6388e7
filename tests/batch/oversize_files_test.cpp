// The fixed-size records of the batch conversion (.par, .uff): a file far
// larger than the record is refused by its size without being read whole
// (sparse files keep this fast).

#include "batch/par_file.h"
#include "batch/uff_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace zx::test {
namespace {

TEST(OversizeFiles, FixedSizeRecordsAreRefusedByTheirSize)
{
    TempDir dir;
    for (std::uintmax_t size : {std::uintmax_t{kParFileSize + 1}, std::uintmax_t{200'000'000}}) {
        const auto par = dir.file("prevod.par");
        WriteFileBytes(par, "");
        std::filesystem::resize_file(par, size);
        ConversionParams p;
        bool srtm = false;
        std::string message;
        EXPECT_FALSE(LoadParFile(par.string(), p, srtm, message)) << size;
        EXPECT_EQ(message, "Soubor není platný soubor parametrů převodu");

        const auto uff = dir.file("format.uff");
        WriteFileBytes(uff, "");
        std::filesystem::resize_file(uff, size);
        std::array<unsigned char, kUffRecordSize> bytes{};
        EXPECT_EQ(LoadUffFile(uff, bytes), UffFileResult::WrongSize) << size;
    }
}

} // namespace
} // namespace zx::test
