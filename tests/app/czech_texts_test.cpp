// Qt's own dialogs as the program opens them: no English word of Qt's
// defaults in their captions, buttons, hints or file lists.
#include "tests/app/window_geometry.h"

#include "platform/qt/czech_texts.h"
#include "platform/qt/qt_platform.h"
#include "tests/support/temp_dir.h"
#include "widgets/folder_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPrinter>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace zx::test {
namespace {

// SetUp requires Qt's translations and fills the temporary folder with a subfolder and two files
// whose names contain Czech letters, so the file and folder dialogs have entries to list.
class CzechTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp stops the test before any dialog opens.
        ASSERT_TRUE(platform::InstallQtTranslations()) << "qt6-translations-l10n installed (tools/setup)";
        std::filesystem::create_directory(dir.path() / "zakázka");
        std::ofstream(dir.file("body.txt")) << "1 740000 1045000\n";
        std::ofstream(dir.file("poznámky.md")) << "# body\n";
    }

    // Runs `open`, which shows a modal dialog; once the dialog has filled
    // its lists, collects its English texts and closes it.
    static std::string EnglishOfModal(const std::function<void()>& open)
    {
        // Stays as the result when no modal dialog ever appears, so the test fails with this text
        // instead of passing on an empty string.
        std::string english = "(no dialog opened)";
        QTimer timer;
        int ticks = 0;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // The count grows only on ticks that find a modal dialog. The 8th such tick, about 400
            // ms after the dialog appeared at 50 ms per tick, collects its texts, giving the
            // dialog time to fill its lists.
            if (!modal || ++ticks < 8)
                return;
            // Each English text goes on its own indented line; an empty result means none was
            // found.
            english.clear();
            for (const std::string& text : EnglishQtTexts(*modal))
                english += "\n  " + text;
            // Stopped before the dialog closes, so a later tick cannot collect texts again.
            timer.stop();
            // reject() makes the dialog return as cancelled, which is why the file and print tests
            // expect false.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        timer.start(50);
        // open blocks in the dialog's modal loop; the timer fires inside that loop and closes the
        // dialog.
        open();
        return english;
    }

    TempDir dir;
};

TEST_F(CzechTexts, FileDialogsForOpenAndSave)
{
    for (bool save : {false, true}) {
        platform::FileDialogRequest request;
        request.save = save;
        request.title = "Vstupní soubor";
        request.filter = "Textové soubory|*.txt|Všechny soubory|*.*";
        request.filterIndex = 1;
        request.initialFolder = dir.path();
        std::filesystem::path chosen;
        const std::string english =
            EnglishOfModal([&] { EXPECT_FALSE(platform::QtFileDialog().Choose(request, chosen)); });
        EXPECT_EQ(english, "") << (save ? "save" : "open") << " dialog shows English:" << english;
    }
}

TEST_F(CzechTexts, FolderDialogOfTheShapeFiles)
{
    TFolder folder;
    folder.LabelCaption = QStringLiteral("Aktuálně nastavená složka");
    folder.SetNewFolderCaption(QStringLiteral("Nová složka"));
    folder.Folder = QString::fromStdString(dir.path().string());
    const std::string english = EnglishOfModal([&] { folder.Execute(); });
    EXPECT_EQ(english, "") << english;
}

TEST_F(CzechTexts, ColourAndFontDialogs)
{
    std::uint32_t colour = 0x0000FF;
    const std::string colours = EnglishOfModal([&] { platform::QtColourDialog().Choose(colour); });
    EXPECT_EQ(colours, "") << colours;
    platform::FontChoice font;
    font.family = "Arial";
    font.pointSize = 12;
    const std::string fonts = EnglishOfModal([&] { platform::QtFontDialog().Choose(font); });
    EXPECT_EQ(fonts, "") << fonts;
}

TEST_F(CzechTexts, PrintDialog)
{
    QPrinter printer;
    const std::string english = EnglishOfModal([&] { EXPECT_FALSE(platform::QtPrintDialog().Execute(printer)); });
    EXPECT_EQ(english, "") << english;
}

// The check finds what it is for: Qt's untranslated texts.
TEST(EnglishQtTexts, FindsQtsOwnWordsOnly)
{
    // One label starts with Qt's English word; the other holds the same letters only inside a
    // Czech word and in capitals, and must not be reported.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Výběr souboru"));
    auto* label = new QLabel(QStringLiteral("Folder: Zakázky"), &window);
    auto* czech = new QLabel(QStringLiteral("Složka Foldery, FOLDER"), &window);
    label->move(0, 0);
    czech->move(0, 30);
    window.show();
    const std::vector<std::string> found = EnglishQtTexts(window);
    // On failure, the message shows the first and the last text found.
    ASSERT_EQ(found.size(), 1u) << (found.empty() ? std::string() : found[0] + " / " + found.back());
    EXPECT_NE(found[0].find("QLabel : \"Folder: Zak"), std::string::npos) << found[0];
}

} // namespace
} // namespace zx::test
