/*
 * Runs the Qt implementations of the platform services against real widgets: message boxes, file
 * dialogs, the clipboard, timers, the system probe's printer count and the URL opener. A modal
 * dialog blocks the call under test, so each dialog test queues a timer that fires inside the
 * dialog's own event loop. The timer callback finds the active modal widget, records what it shows
 * and presses a button. The fixture installs a QtPlatform before each test, and the lifetime test
 * shows that destroying it takes the services out again.
 */
#include "platform/qt/qt_platform.h"
#include "platform/qt/system_probe.h"

#include "core/file_choice.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/timer.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zx::platform {
namespace {

class QtPlatformTest : public ::testing::Test {
protected:
    // Install runs in SetUp, so every TEST_F here finds the Qt services in place before it calls
    // them.
    void SetUp() override { qt.Install(); }
    QtPlatform qt;
};

TEST_F(QtPlatformTest, MessageBoxShowsTheCaptionsInOrderAndReturnsThePressedIndex)
{
    QStringList captions;
    QString title, text;
    bool escapeIsCancel = false;
    // A zero timeout fires on the first pass of an event loop, which is the message box's own
    // modal loop, so the box is already the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        for (QAbstractButton* button : box->buttons())
            captions << button->text();
        // Esc must map to the button at cancelButton, index 2, whose caption is "&Storno".
        escapeIsCancel = box->escapeButton() && box->escapeButton()->text() == u"&Storno";
        for (QAbstractButton* button : box->buttons())
            if (button->text() == u"80 x 60 m")
                button->click();
    });
    MessageBoxRequest request;
    request.icon = MessageIcon::Question;
    request.title = "Výběr oblasti";
    request.text = "Zvolte velikost oblasti profilu";
    request.buttons = {"&Ano", "80 x 60 m", "&Storno"};
    request.cancelButton = 2;
    // The result is the index of the pressed button in request.buttons, so clicking "80 x 60 m"
    // must give 1.
    EXPECT_EQ(ShowMessageBox(request), 1);
    EXPECT_EQ(title, u"Výběr oblasti");
    EXPECT_EQ(text, u"Zvolte velikost oblasti profilu");
    EXPECT_EQ(captions, QStringList({u"&Ano"_qs, u"80 x 60 m"_qs, u"&Storno"_qs}));
    EXPECT_TRUE(escapeIsCancel);
}

// A save dialog offers the file it is given, in that file's folder; without
// one it opens in the folder with an empty name.
TEST_F(QtPlatformTest, SaveDialogOffersTheGivenFileInItsFolder)
{
    const test::TempDir dir;
    std::filesystem::create_directory(dir.path() / "posledni");
    std::filesystem::create_directory(dir.path() / "vystup");
    const std::filesystem::path offered = dir.path() / "vystup" / "body.txt";
    for (const bool withFile : {true, false}) {
        SCOPED_TRACE(withFile ? "with a file" : "without a file");
        QString folder, name;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            folder = dialog->directory().absolutePath();
            // The name field is looked up by its object name; if it is not found the name stays
            // empty.
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name = edit->text();
            // With no name offered there is nothing to accept, so the dialog is rejected and
            // Choose must return false.
            if (name.isEmpty())
                dialog->reject();
            else
                static_cast<QDialog*>(dialog)->accept();  // the file dialog's own accept
        });
        FileDialogRequest request;
        request.save = true;
        request.title = "Výstupní soubor";
        request.filter = "textové soubory (*.txt)|*.txt";
        request.initialFolder = dir.path() / "posledni";
        if (withFile)
            request.initialFile = offered;
        std::filesystem::path chosen;
        EXPECT_EQ(QtFileDialog().Choose(request, chosen), withFile);
        // With a file the dialog opens in that file's parent folder, not in initialFolder.
        EXPECT_EQ(folder.toStdString(), (withFile ? offered.parent_path() : request.initialFolder).string());
        EXPECT_EQ(name.toStdString(), withFile ? "body.txt" : "");
        if (withFile) {
            EXPECT_EQ(chosen, offered);
        }
    }
}

// A name typed in the real save dialog without the extension the program
// appends: the question is about the completed file that exists, asked only
// when the request wants it, never by Qt itself about the name as typed.
// "Ne" opens the dialog again on the typed name; "Ano" takes it.
TEST_F(QtPlatformTest, SaveDialogAsksAboutAnExistingFileOnlyWhenAskedTo)
{
    const test::TempDir dir;
    const std::filesystem::path existing = dir.path() / "body.txt";
    std::ofstream(existing) << "1 740000 1045000\n";
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirming" : "not confirming");
        QStringList offeredNames, questions;
        // Records whether Qt's own overwrite check was switched on; it must stay off because the
        // question comes from the program.
        bool qtConfirms = false;
        // The 10 ms timer keeps firing while one window stays open, so this flag alternates
        // between dialog and question so that each showing is handled only once.
        bool lastWasDialog = false;
        // Every modal window runs its own loop, where this timer fires.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !lastWasDialog) {
                lastWasDialog = true;
                qtConfirms = qtConfirms || !dialog->testOption(QFileDialog::DontConfirmOverwrite);
                auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
                ASSERT_NE(edit, nullptr);
                ASSERT_NE(buttons, nullptr);
                QPushButton* save = buttons->button(QDialogButtonBox::Save);
                offeredNames << edit->text();
                // The first time the name is typed; offered again, it is taken as it stands.
                if (edit->text().isEmpty()) {
                    // Without the completer's list of body.txt, which would take the click.
                    edit->setCompleter(nullptr);
                    QTest::keyClicks(edit, QStringLiteral("body"));
                }
                // Typing enables the Save button only after the dialog reacts, so the test waits
                // up to two seconds before clicking.
                if (!QTest::qWaitFor([&] { return save->isEnabled(); }, 2000)) {
                    ADD_FAILURE() << "Uložit stays disabled";
                    dialog->reject();
                    return;
                }
                QTest::mouseClick(save, Qt::LeftButton);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && lastWasDialog) {
                lastWasDialog = false;
                questions << box->text();
                // The first question gets "&Ne", which reopens the dialog on the typed name; the
                // second gets "&Ano", which takes the file.
                const QString answer = questions.size() == 1 ? QStringLiteral("&Ne") : QStringLiteral("&Ano");
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == answer)
                        button->click();
            }
        });
        watch.start(10);
        FileDialogRequest request;
        request.save = true;
        request.title = "Výstupní soubor";
        request.filter = "textové soubory (*.txt)|*.txt";
        request.initialFolder = dir.path();
        request.confirmOverwrite = confirm;
        // The program appends the extension itself: for a chosen "body" it writes "body.txt",
        // which exists, so the question is about that file.
        request.writtenFiles = [](const std::filesystem::path& chosen, int) {
            return std::vector<std::filesystem::path>{chosen.string() + ".txt"};
        };
        std::filesystem::path chosen;
        EXPECT_TRUE(ChooseFile(request, chosen));
        // The chosen path stays as typed, without the extension that writtenFiles adds.
        EXPECT_EQ(chosen, dir.path() / "body");
        EXPECT_FALSE(qtConfirms);
        if (confirm) {
            const QString question = QStringLiteral(u"Soubor body.txt již existuje.\nChcete jej nahradit?");
            // Confirming asks twice, once per showing of the dialog, and the second showing offers
            // the typed "body".
            EXPECT_EQ(questions, QStringList({question, question}));
            EXPECT_EQ(offeredNames, QStringList({QString(), QStringLiteral("body")}));
        } else {
            EXPECT_TRUE(questions.isEmpty());
            // Without confirmation the dialog is shown once and nothing is asked.
            EXPECT_EQ(offeredNames, QStringList({QString()}));
        }
    }
}

TEST_F(QtPlatformTest, ClipboardKeepsCzechText)
{
    SetClipboardText("Příliš žluťoučký kůň 12,5");
    EXPECT_EQ(ClipboardText(), "Příliš žluťoučký kůň 12,5");
}

TEST_F(QtPlatformTest, TimersFireOnTheEventLoopAndStop)
{
    auto once = CreateTimer();
    auto repeating = CreateTimer();
    int onceFired = 0, repeatFired = 0;
    once->Start(1, true, [&] { ++onceFired; });
    // The repeating timer stops itself from inside its own callback on the third firing.
    repeating->Start(1, false, [&] {
        if (++repeatFired == 3)
            repeating->Stop();
    });
    EXPECT_TRUE(once->IsActive());
    // qWaitFor runs the event loop for up to five seconds, which is where the timers fire.
    EXPECT_TRUE(QTest::qWaitFor([&] { return onceFired == 1 && repeatFired == 3; }, 5000));
    EXPECT_FALSE(once->IsActive());
    EXPECT_FALSE(repeating->IsActive());
    EXPECT_EQ(onceFired, 1);
    EXPECT_EQ(repeatFired, 3);
}

TEST(QtPlatformLifetime, LeavingTakesTheServicesOut)
{
    {
        QtPlatform qt;
        qt.Install();
        EXPECT_NE(services.messageBox, nullptr);
    }
    // Destroying QtPlatform clears the services it installed, here the message box and the event
    // pump.
    EXPECT_EQ(services.messageBox, nullptr);
    EXPECT_EQ(services.eventPump, nullptr);
    MessageBoxRequest request;
    request.buttons = {"&OK", "&Storno"};
    request.cancelButton = 1;
    // With no message box service the request answers with its cancelButton, 1, as if Esc had been
    // pressed.
    EXPECT_EQ(ShowMessageBox(request), 1);  // nobody to ask: as Esc
}

} // namespace
} // namespace zx::platform

namespace zx::platform {
namespace {

TEST(SystemProbeTest, PdfOutputCountsAsAPrinter)
{
    // So that "Tisk" is enabled on a desktop without an installed printer.
    SystemProbe probe;
    // The count is the installed printers plus one for PDF output.
    EXPECT_EQ(probe.PrinterCount(), static_cast<int>(QPrinterInfo::availablePrinterNames().size()) + 1);
}

} // namespace
} // namespace zx::platform

namespace zx::platform {
namespace {

TEST(QtUrlOpenerTest, OnlyWebPagesAndExistingFilesAreOpened)
{
    // Both http and https pass, in any letter case and with a port.
    for (const char* page : {"http://example.invalid/a?b=1", "HTTPS://example.invalid:8443/"})
        EXPECT_TRUE(WebPageUrl(page).isValid()) << page;
    // Whatever the caller checked, the desktop is never asked to run or open
    // anything but a web page through the web opener.
    for (const char* other : {"file:///etc/passwd", "/etc/passwd", "C:\\Windows\\calc.exe", "javascript:alert(1)",
                              "ftp://example.invalid/x", "smb://host/share", "http://", "mailto:a@b.cz", ""})
        EXPECT_FALSE(WebPageUrl(other).isValid()) << other;
    QtUrlOpener opener;
    // Open refuses a file URL, and OpenFile refuses a web URL, a missing file and a folder.
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_FALSE(opener.OpenFile("http://example.invalid/"));
    EXPECT_FALSE(opener.OpenFile("/nonexistent/zx/protokol.txt"));
    EXPECT_FALSE(opener.OpenFile("/tmp"));
}

} // namespace
} // namespace zx::platform
