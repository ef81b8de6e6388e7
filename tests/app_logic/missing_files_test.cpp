/*
 * Checks the Czech reason text that MissingFileReason builds for a program file absent from the
 * program folder: it names the file, the folder and the README, and it is empty when the file is
 * present. When the caller reports the file absent, the function also looks at the folder itself.
 * A grid file of the wrong size therefore gets a size message in place of the missing-file one.
 */
#include "app/logic/missing_files.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zx {
namespace {

TEST(MissingFiles, ReasonNamesTheFileTheFolderAndTheReadme)
{
    test::TempDir dir;
    // The trailing slash is part of programDir, and the reason must quote the folder exactly as
    // given.
    const std::string programDir = dir.path().string() + "/";
    struct Case {
        ProgramFile file;
        bool present;
        const char* names;  // empty: no reason
    };
    const Case cases[] = {
        {ProgramFile::IdentBin, false, "chybí databáze identických bodů Ident.bin"},
        {ProgramFile::SrtmGrid, false, "chybí soubor výšek terénu srtm_cz.bin"},
        {ProgramFile::IdentBin, true, ""},
        {ProgramFile::SrtmGrid, true, ""},
    };
    for (const Case& c : cases) {
        const std::string reason = MissingFileReason(c.file, c.present, programDir);
        // An empty expected text marks a present file, for which no reason is built at all.
        if (*c.names == 0) {
            EXPECT_EQ(reason, "");
            continue;
        }
        EXPECT_NE(reason.find(c.names), std::string::npos) << reason;
        EXPECT_NE(reason.find("do složky programu " + programDir), std::string::npos) << reason;
        EXPECT_NE(reason.find("popisuje soubor README.md programu"), std::string::npos) << reason;
        EXPECT_EQ(reason.find("What the program"), std::string::npos) << "the hint is Czech: " << reason;
    }

    // A grid file of another size is there but not taken: the hint says so.
    std::ofstream(dir.file("srtm_cz.bin"), std::ios::binary) << "1234";
    const std::string wrongSize = MissingFileReason(ProgramFile::SrtmGrid, false, programDir);
    EXPECT_NE(wrongSize.find("nemá předepsanou velikost 54 455 282 bajtů"), std::string::npos) << wrongSize;
    // The size message replaces the missing-file wording entirely rather than being added to it.
    EXPECT_EQ(wrongSize.find("chybí"), std::string::npos) << wrongSize;
}

} // namespace
} // namespace zx
