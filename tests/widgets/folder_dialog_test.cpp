/*
 * Checks the folder dialog's helpers and the TFolder dialog itself. ShortenPath, NewFolderPath and
 * NewFolderButtonGeometry are fed tables of inputs. TFolder runs with its RunModal and AskName
 * hooks replaced by lambdas, so a test can click the new-folder button inside the modal step and
 * answer the name prompt without a screen. Each dialog test works in a temporary directory whose
 * contents show whether a folder was created.
 */
#include "tests/support/temp_dir.h"
#include "widgets/folder_dialog.h"
#include "widgets/folder_logic.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>

namespace zx {
namespace {

TEST(FolderLogic, ShortenPath)
{
    struct Case {
        const char* path;
        int n;
        const char* expected;
    };
    // Inner parts give way to ... first, as at 15 where only cccc survives; at 10 even the last
    // part does, and a single overlong part or a path without separators is cut to n characters,
    // as C:\aaaaaaa is 10.
    const Case cases[] = {
        {"C:\\aaaa\\bbbb\\cccc", 10, "C:\\...\\..."},
        {"C:\\aaaa\\bbbb\\cccc", 50, "C:\\aaaa\\bbbb\\cccc"},
        {"C:\\aaaa\\bbbb\\cccc", 15, "C:\\...\\cccc"},
        {"C:\\aaaaaaaaaaaaaaa", 10, "C:\\aaaaaaa"},
        {"abcdefghijkl", 10, "abcdefghij"},
        {"C:\\a\\b", 5, "C:\\a\\"},
        {"\\\\server\\share\\folder\\sub", 20, "\\\\server\\...\\sub"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortenPath(c.path, c.n), c.expected) << c.path << " to " << c.n;
    EXPECT_EQ(ShortenPath("home/aaaa/bbbb/cccc", 12, '/'), "home/.../...");
}

TEST(FolderLogic, NewFolderPathAndButtonGeometry)
{
    // One backslash joins the parts whether the name starts with one or the parent ends with one.
    EXPECT_EQ(NewFolderPath("C:\\Data", "Out"), "C:\\Data\\Out");
    EXPECT_EQ(NewFolderPath("C:\\Data", "\\Out"), "C:\\Data\\Out");
    EXPECT_EQ(NewFolderPath("C:\\", "Out"), "C:\\Out");
    // The width 75 scales by dpi over 96 and is truncated: at 120 dpi it is 93.75, giving 93, and
    // at 108 dpi it is 84.375, giving 84.
    EXPECT_EQ(NewFolderButtonGeometry(120, 300, 75, 13), (ButtonGeometry{15, 255, 93, 28}));
    EXPECT_EQ(NewFolderButtonGeometry(96, 300, 75, 13), (ButtonGeometry{12, 264, 75, 23}));
    EXPECT_EQ(NewFolderButtonGeometry(108, 300, 75, 13), (ButtonGeometry{13, 270, 84, 25}));
}

TEST(Folder, NewFolderWidthFallsBackTo75)
{
    TFolder folder;
    folder.SetNewFolderWidth(0);
    EXPECT_EQ(folder.NewFolderWidth(), 75);
    folder.SetNewFolderWidth(-5);
    EXPECT_EQ(folder.NewFolderWidth(), 75);
    folder.SetNewFolderWidth(90);
    EXPECT_EQ(folder.NewFolderWidth(), 90);
}

TEST(Folder, NewFolderButtonCreatesAndReopens)
{
    test::TempDir temp;
    TFolder folder;
    folder.Folder = QString::fromStdString(temp.path().string());
    folder.AskName = [](const QString&) { return QStringLiteral("Out"); };
    int openings = 0;
    QString statusOnReopen;
    // The first modal run clicks the new-folder button, which creates Out and leads Execute to
    // open the dialog again; the second run reads the status line, which must end with Out, and
    // accepts.
    folder.RunModal = [&](QFileDialog& dialog) {
        ++openings;
        if (openings == 1) {
            EXPECT_TRUE(folder.NewFolderButton()->isEnabled());
            folder.NewFolderButton()->click();
            return dialog.result();
        }
        statusOnReopen = folder.StatusLine()->text();
        return int(QDialog::Accepted);
    };
    EXPECT_TRUE(folder.Execute());
    EXPECT_EQ(openings, 2);
    const auto created = temp.path() / "Out";
    EXPECT_TRUE(std::filesystem::is_directory(created));
    EXPECT_EQ(folder.Folder, QString::fromStdString(created.string()));
    EXPECT_TRUE(statusOnReopen.endsWith(QStringLiteral("Out")));
}

TEST(Folder, CancelKeepsTheFolderAndAnEmptyNameChangesNothing)
{
    test::TempDir temp;
    TFolder folder;
    folder.Folder = QString::fromStdString(temp.path().string());
    // An empty answer to the name prompt creates nothing, so the temporary directory stays empty,
    // and a rejected run leaves Folder as it was after a single opening.
    folder.AskName = [](const QString&) { return QString(); };
    int openings = 0;
    folder.RunModal = [&](QFileDialog&) {
        ++openings;
        folder.NewFolderButton()->click();
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(folder.Execute());
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(folder.Folder, QString::fromStdString(temp.path().string()));
    EXPECT_TRUE(std::filesystem::is_empty(temp.path()));
}

} // namespace
} // namespace zx
