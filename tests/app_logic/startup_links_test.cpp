/*
 * Tests the startup probe that fills the global environment and work folders, the two map-link
 * builders and the spreadsheet-version and caption helpers. Each fixture test sets fields on a
 * fake probe before calling ProbeEnvironment, then reads the result back from the environment and
 * workFolders globals. The reset base lists every global these tests change, so each test starts
 * from the same state. The link tests need no fixture, apart from resetting the service catalogue
 * so the link builds on its default entries.
 */
#include "app/logic/main_state.h"
#include "app/logic/startup.h"
#include "app/logic/web_links.h"
#include "core/service_catalogue.h"
#include "core/settings.h"
#include "core/work_folders.h"
#include "terrain/srtm_grid.h"
#include "tests/support/fake_probe.h"
#include "tests/support/state_reset.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zx {
namespace {

TEST(WebLinks, PortalLinkIsEscapedAndScaled)
{
    const std::string url = WebMapPortalUrl(460000.0L, 5550000.0L);
    EXPECT_EQ(url, "http://www.mapy.cz/#mm=TtTcFP@ax=133120000@ay=136000000@at=ZEMETRAX"
                   "@ad=poloha%20vypo%C4%8Dtena%20programem%20ZEMETRAX@x=133120000@y=136000000@z=13");
    // The description text in the link is percent-encoded, so the URL holds no raw blank.
    EXPECT_EQ(url.find(' '), std::string::npos);
}

TEST(WebLinks, CadastreViewerTakesTheRoundedNegatedPair)
{
    // The catalogue is reset to a default-constructed one so the viewer link is built from its
    // default entries, not from whatever an earlier test left behind.
    serviceCatalogue = ServiceCatalogue{};
    // The arguments swap places: the second value becomes x and the first becomes y, each rounded
    // and negated; 740000.6 gives -740001, while 1045000.5 gives -1045000, so a half does not
    // round away from zero here.
    EXPECT_EQ(CadastreViewerLink(1045000.5L, 740000.6L),
              "https://nahlizenidokn.cuzk.cz/MapaIdentifikace.aspx?l=KN&x=-740001&y=-1045000");
}

class StartupTest : public test::StateResetTest<environment, mainState, settings, workFolders> {
protected:
    // Creates any parent folders first, so nested names such as "Pruvodci/01.avi" work, then
    // writes one byte, so the file exists but is not empty.
    void Touch(const std::string& name)
    {
        std::filesystem::create_directories((dir.path() / name).parent_path());
        test::WriteFileBytes(dir.file(name), "x");
    }
    // Keeps the trailing slash, because ProgramDir and the expected paths below are compared as
    // plain strings ending in "/".
    std::string Folder() const { return dir.path().string() + "/"; }

    test::TempDir dir;
    // A fresh fake for each test; its defaults answer nothing, show no printer and report no
    // connection.
    test::FakeEnvironmentProbe probe;
};

TEST_F(StartupTest, NothingBesideTheProgram)
{
    // With the default probe and an empty folder, every optional item is reported absent and the
    // output folder falls back to the program folder.
    ProbeEnvironment(Folder());
    EXPECT_EQ(environment.ProgramDir, Folder());
    EXPECT_EQ(environment.ShapeOutputFolder, Folder());
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "TempMap"));
    EXPECT_EQ(environment.G7ToWinPath, "");
    EXPECT_FALSE(environment.IdentBinPresent);
    EXPECT_EQ(environment.IdentBinPath, "");
    EXPECT_FALSE(environment.SrtmPresent);
    EXPECT_FALSE(environment.VideoGuidesPresent);
    EXPECT_FALSE(environment.OnlineAvailable);
    EXPECT_FALSE(environment.PrinterPresent);
    // Even with no connection the probe pings exactly one host, the online test host, once.
    EXPECT_EQ(probe.pinged, std::vector<std::string>{kOnlineTestHost}) << "the ping goes out in every case";
}

// An installed program's folder takes no TempMap: the downloads go to the
// user's cache folder; the home folder is where the file dialogs start.
TEST_F(StartupTest, TempMapInTheCacheWhereTheProgramsFolderTakesNone)
{
    // A plain file named TempMap makes creating the TempMap folder beside the program impossible.
    Touch("TempMap");  // a file where the folder would go
    const std::string cache = (dir.path() / "cache" / "zemetrax").string();
    // The second argument supplies the home folder and the per-user cache folder that serve when
    // the program's own folder cannot be used.
    ProbeEnvironment(Folder(), {"/home/geodet", cache});
    EXPECT_EQ(workFolders.HomeDir, "/home/geodet");
    EXPECT_EQ(std::filesystem::path(workFolders.TempMapDir), std::filesystem::path(cache) / "TempMap");
    EXPECT_TRUE(std::filesystem::is_directory(workFolders.TempMapDir));
}

TEST_F(StartupTest, OptionalFilesAndMachine)
{
    Touch("g7towin.exe");
    Touch("g7towin_cz.exe");
    Touch("Ident.bin");
    Touch("srtm_cz.bin");
    // Touch leaves a one-byte file; it is grown to exactly kSrtmFileBytes so the size check
    // passes.
    std::filesystem::resize_file(dir.path() / "srtm_cz.bin", kSrtmFileBytes);  // a grid of the full size
    Touch("Pruvodci/01.avi");
    probe.printers = 2;
    ProbeEnvironment(Folder());
    // Both executable names exist, and the path of the plain name is the one stored.
    EXPECT_EQ(environment.G7ToWinPath, Folder() + "g7towin.exe") << "the first name wins";
    EXPECT_TRUE(environment.IdentBinPresent);
    EXPECT_EQ(environment.IdentBinPath, Folder() + "Ident.bin");
    EXPECT_EQ(environment.SrtmFilePath, Folder() + "srtm_cz.bin");
    EXPECT_TRUE(environment.VideoGuidesPresent);
    EXPECT_TRUE(environment.PrinterPresent);
}

TEST_F(StartupTest, TerrainGridOnlyAtItsFullSize)
{
    const std::uintmax_t full = kSrtmFileBytes;
    // Sizes of zero, one byte short and two bytes over are all refused; Touch rewrites the same
    // file on each pass before it is resized.
    for (const std::uintmax_t size : {std::uintmax_t{0}, full - 1, full + 2}) {
        Touch("srtm_cz.bin");
        std::filesystem::resize_file(dir.path() / "srtm_cz.bin", size);
        ProbeEnvironment(Folder());
        EXPECT_FALSE(environment.SrtmPresent) << size;
        EXPECT_EQ(environment.SrtmFilePath, "") << size;
    }
    // The same file resized to the exact size is then accepted, so only the size decided the
    // earlier refusals.
    std::filesystem::resize_file(dir.path() / "srtm_cz.bin", kSrtmFileBytes);
    ProbeEnvironment(Folder());
    EXPECT_TRUE(environment.SrtmPresent);
}

TEST_F(StartupTest, SecondGpsProgramNameAndGuidesWithoutTheFirst)
{
    Touch("g7towin_cz.exe");
    Touch("Pruvodci/02.avi");
    ProbeEnvironment(Folder());
    EXPECT_EQ(environment.G7ToWinPath, Folder() + "g7towin_cz.exe");
    // A guide exists, but under the second name only, so the check for 01.avi alone finds nothing.
    EXPECT_FALSE(environment.VideoGuidesPresent) << "only the first guide is probed";
}

TEST_F(StartupTest, OnlineIsConnectedStateOrAnsweredPing)
{
    // The rows form a plain OR: either a connected state or an answered ping counts as online.
    const bool table[][3] = {
        // connected, ping answered, online
        {false, false, false},
        {true, false, true},
        {false, true, true},
        {true, true, true},
    };
    for (const auto& row : table) {
        probe.connected = row[0];
        probe.pingAnswered = row[1];
        ProbeEnvironment(Folder());
        EXPECT_EQ(environment.OnlineAvailable, row[2]) << row[0] << row[1];
    }
}

TEST_F(StartupTest, SpreadsheetVersion)
{
    // The number before the first dot is taken; "12.0.4518" gives 12, while an empty text or one
    // starting with a letter gives 0.
    const std::pair<const char*, int> cases[] = {{"16.0", 16}, {"9", 9}, {"12.0.4518", 12}, {"", 0}, {"x.1", 0}};
    for (const auto& [text, version] : cases)
        EXPECT_EQ(ParseSpreadsheetVersion(text), version) << text;
    // The default probe has no spreadsheet answering, so the stored version stays 0.
    GetExcelVersion();
    EXPECT_EQ(mainState.ExcelVersion, 0) << "none answers";
    probe.spreadsheetAnswers = true;
    probe.spreadsheetVersion = "16.0";
    GetExcelVersion();
    EXPECT_EQ(mainState.ExcelVersion, 16);
}

TEST_F(StartupTest, CaptionAndProgramFolder)
{
    EXPECT_EQ(MainWindowCaption(), "ZEMETRAX 11.02 - transformace souřadnic");
    // The caption does not follow settings.ProgramVersion: a changed version leaves the text as it
    // was.
    settings.ProgramVersion = "11.02 beta";
    EXPECT_EQ(MainWindowCaption(), "ZEMETRAX 11.02 - transformace souřadnic");
    // The executable name is stripped and the trailing slash is kept.
    EXPECT_EQ(ProgramDirOf("/opt/zemetrax/zemetrax"), "/opt/zemetrax/");
}

} // namespace
} // namespace zx
