// The file dialogs of the user map's point files, its data layers and the
// label files start
// in the home folder, then where the last file of their kind was read or
// written; never in the program's folder.

#include "core/settings.h"
#include "core/work_folders.h"
#include "mapdata/data_layers.h"
#include "mapdata/label_sets.h"
#include "mapdata/ui/basic_layer_files.h"
#include "mapdata/ui/data_layer_dialog.h"
#include "mapdata/ui/label_list_window.h"

#include "tests/support/fake_platform.h"
#include "tests/support/state_reset.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zx {
namespace {

class DialogFolders : public test::StateResetTest<environment, workFolders, labelSets, dataLayers> {
protected:
    void SetUp() override
    {
        StateResetTest::SetUp();
        environment.ProgramDir = dir.file("program").string() + "/";
        workFolders.HomeDir = dir.file("home").string();
        for (const char* folder : {"program", "home", "data"})
            std::filesystem::create_directories(dir.file(folder));
    }
    std::filesystem::path Started(std::size_t n) const { return platform.fileDialog.shown.at(n).initialFolder; }

    test::FakePlatform platform;
    test::TempDir dir;
};

TEST_F(DialogFolders, PointFilesStartAtHomeThenWhereTheLastOneWas)
{
    BasicLayerFiles files;
    files.SaveBasicLayer();  // cancelled
    platform.fileDialog.answers = {dir.file("data") / "body.txt"};
    files.LoadBasicLayer();  // read and refused: no point file, but the folder was used
    files.SaveBasicLayer();
    ASSERT_EQ(platform.fileDialog.shown.size(), 3u);
    EXPECT_EQ(Started(0), dir.file("home"));
    EXPECT_EQ(Started(1), dir.file("home"));
    EXPECT_EQ(Started(2), dir.file("data"));

    // A folder removed meanwhile sends the dialog home again.
    std::filesystem::remove_all(dir.file("data"));
    files.LoadBasicLayer();
    EXPECT_EQ(Started(3), dir.file("home"));
}

TEST_F(DialogFolders, LabelFilesStartAtHomeThenWhereTheLastOneWent)
{
    TForm46 form;
    form.ShowUserLabelList(0);
    platform.fileDialog.answers = {dir.file("data") / "popisy"};
    form.SpeedButton4Click();  // saved as popisy.zml
    ASSERT_TRUE(std::filesystem::exists(dir.file("data") / "popisy.zml"));
    form.SpeedButton9Click();  // cancelled
    ASSERT_EQ(platform.fileDialog.shown.size(), 2u);
    EXPECT_EQ(Started(0), dir.file("home"));
    EXPECT_EQ(Started(1), dir.file("data"));
}

TEST_F(DialogFolders, DataLayerFilesStartAtHomeThenWhereTheLastOneWas)
{
    TForm38 form;
    form.FormActivate();
    platform.fileDialog.answers = {dir.file("data") / "chybi.gpx"};
    form.Button1Click();  // a file that is not there: the folder was used all the same
    form.Button1Click();  // cancelled
    ASSERT_EQ(platform.fileDialog.shown.size(), 2u);
    EXPECT_EQ(Started(0), dir.file("home"));
    EXPECT_EQ(Started(1), dir.file("data"));
}

} // namespace
} // namespace zx
