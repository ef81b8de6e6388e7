// Who asks before an existing file is replaced: the save dialog itself, or
// the window afterwards with its own "Přepsat" / "Přidat záznamy" / "Storno".
// Never both, or the user who wants to append must first say "replace".
#include "app/options_window.h"
#include "app/search_window_install.h"
#include "batch/conversion_params.h"
#include "batch/shp_export.h"
#include "batch/ui/parameters_window.h"
#include "batch/ui/user_format_window.h"
#include "core/whole_file.h"
#include "localparams/ui/local_param_window.h"
#include "mapdata/ui/basic_layer_files.h"
#include "maps/ui/wms_layer_dialog.h"
#include "online/search_stores.h"
#include "online/ui/search_window.h"
#include "platform/qt/picture_save.h"
#include "tests/app/form1_fixture.h"
#include "tests/app/subsystem_windows.h"

#include <QImage>

#include <fstream>
#include <functional>
#include <set>
#include <vector>

namespace zx::test {
namespace {

// Subsystem window states are reset outside Form1Test's own setup and teardown, before it starts
// and after it ends, so no case sees windows left by another test.
class SaveDialogQuestions : public Form1Test {
protected:
    void SetUp() override
    {
        ResetSubsystemWindowStates();
        Form1Test::SetUp();
    }
    void TearDown() override
    {
        Form1Test::TearDown();
        ResetSubsystemWindowStates();
    }
};

// One save path, the title its file dialog must show, and whether that dialog is asked to confirm
// overwriting itself.
struct SaveDialogCase {
    const char* dialog;
    const char* title;
    std::function<void(TForm1& form, const std::filesystem::path& dir)> open;  // the dialog is cancelled
    bool dialogConfirms;
};

TEST_F(SaveDialogQuestions, OnlyOneQuestionBeforeAnExistingFileIsReplaced)
{
    // The expected confirmOverwrite is false where the window asks afterwards, and true where the
    // dialog's question is the only one.
    const SaveDialogCase cases[] = {
        // Their own question follows the dialog.
        {"batch output", "Výstupní soubor",
         [](TForm1& form, const std::filesystem::path&) { form.SpeedButton16Click(); }, false},
        {"single result", "Výstupní soubor",
         [](TForm1& form, const std::filesystem::path&) {
             // Output format 2 is confirmed and a point computed before SpeedButton7Click opens
             // the dialog.
             conversionParams.OutputFormat = 2;
             ConfirmConversionParams(conversionParams);
             form.ConversionParamsConfirmed();
             ComputePrague(form);
             form.SpeedButton7Click();
         },
         false},
        {"user points", "Výstupní GPX/G7T soubor",
         [](TForm1&, const std::filesystem::path&) { BasicLayerFiles().SaveBasicLayer(); }, false},
        // The dialog's own question is the only one.
        {".par", "Výstupní soubor parametrů převodu",
         [](TForm1&, const std::filesystem::path& dir) {
             // dynamic_cast to a reference throws std::bad_cast if the returned window is not a
             // TForm6, which fails the test instead of clicking the wrong window.
             dynamic_cast<TForm6&>(*ParametersWindow(dir)).Button2Click();
         },
         true},
        {".uff", "Uložení uživatelského vstupního formátu",
         [](TForm1&, const std::filesystem::path& dir) {
             dynamic_cast<TForm11&>(*UserFormatOfATextFile(dir)).ButtonSaveClick();
         },
         true},
        {".lpf", "Soubor sady lokálních parametrů",
         [](TForm1&, const std::filesystem::path& dir) {
             dynamic_cast<TForm15&>(*LocalParamWindowOpened(dir)).SpeedButton3Click();
         },
         true},
        {".idb", "Uložení identických bodů do souboru",
         [](TForm1&, const std::filesystem::path& dir) {
             dynamic_cast<TForm15&>(*LocalParamWindowOpened(dir)).SpeedButton6Click();
         },
         true},
        {"point shapefile", "Výstupní ESRI SHP soubor",
         [](TForm1&, const std::filesystem::path&) { WriteShapeFiles(1); }, true},
    };
    // The record of shown dialogs is cleared for each case, so exactly one dialog is counted per
    // save path.
    for (const SaveDialogCase& c : cases) {
        SCOPED_TRACE(c.dialog);
        platform.fileDialog.shown.clear();
        c.open(*form, dir.path());
        ASSERT_EQ(platform.fileDialog.shown.size(), 1u);
        const platform::FileDialogRequest& request = platform.fileDialog.shown[0];
        EXPECT_EQ(request.title, c.title);
        EXPECT_TRUE(request.save);
        EXPECT_EQ(request.confirmOverwrite, c.dialogConfirms);
    }
}

// The question before a save replaces files is about the files the save
// writes: a name typed without its extension, or with another case than the
// one written, still replaces the completed file.  "Ne" writes nothing and
// offers the dialog again; "Ano" replaces.
struct ReplaceCase {
    const char* dialog;
    const char* typed;
    int filterIndex;                     // 0: the one offered
    std::vector<const char*> existing;   // written files that are there before
    // The exact text the single replace question must show.
    const char* question;
    std::function<void(TForm1& form, const std::filesystem::path& dir)> save;
};

TEST_F(SaveDialogQuestions, TheQuestionIsAboutTheFilesTheSaveWrites)
{
    // Fills the global searchState with one Geonames row so the search window has a result to
    // save. It runs inside each search case, just before the window is built.
    const auto searchResults = [] {
        searchState = {};
        searchState.ResultKind = kGeonamesKind;
        searchState.Geonames.Rows = {{"1", 1043100.25L, 745000.5L, {}, "Bílá Hora", "vrch", "Praha"}};
        searchState.Geonames.Total = 1;
    };
    // Shared by the shapefile cases, which differ only in what they type and which files exist.
    const auto shapefile = [](TForm1&, const std::filesystem::path&) { WriteShapeFiles(1); };
    const char* oneShp = "Soubor body.SHP již existuje.\nChcete jej nahradit?";
    const ReplaceCase cases[] = {
        {".par", "parametry", 0, {"parametry.par"}, "Soubor parametry.par již existuje.\nChcete jej nahradit?",
         [](TForm1&, const std::filesystem::path& dir) {
             dynamic_cast<TForm6&>(*ParametersWindow(dir)).Button2Click();
         }},
        {".uff", "f1", 0, {"f1.uff"}, "Soubor f1.uff již existuje.\nChcete jej nahradit?",
         [](TForm1&, const std::filesystem::path& dir) {
             dynamic_cast<TForm11&>(*UserFormatOfATextFile(dir)).ButtonSaveClick();
         }},
        {".lpf", "sada", 0, {"sada.lpf"}, "Soubor sada.lpf již existuje.\nChcete jej nahradit?",
         [](TForm1&, const std::filesystem::path& dir) {
             dynamic_cast<TForm15&>(*LocalParamWindowOpened(dir)).SpeedButton3Click();
         }},
        {".idb", "identicke", 0, {"identicke.idb"}, "Soubor identicke.idb již existuje.\nChcete jej nahradit?",
         [](TForm1&, const std::filesystem::path& dir) {
             dynamic_cast<TForm15&>(*LocalParamWindowOpened(dir)).SpeedButton6Click();
         }},
        {".cfg", "nastaveni", 0, {"nastaveni.cfg"}, "Soubor nastaveni.cfg již existuje.\nChcete jej nahradit?",
         [](TForm1&, const std::filesystem::path&) { TForm53().Button2Click(); }},
        {".wfc", "vrstvy", 0, {"vrstvy.wfc"}, "Soubor vrstvy.wfc již existuje.\nChcete jej nahradit?",
         [](TForm1&, const std::filesystem::path&) { TForm36().SpeedButton4Click(); }},
        {".saf", "hledani", 1, {"hledani.saf"}, "Soubor hledani.saf již existuje.\nChcete jej nahradit?",
         [&](TForm1&, const std::filesystem::path&) {
             searchResults();
             TForm44().SpeedButton4Click();
         }},
        {"search as GPX", "hledani", 2, {"hledani.gpx"}, "Soubor hledani.gpx již existuje.\nChcete jej nahradit?",
         [&](TForm1&, const std::filesystem::path&) {
             searchResults();
             TForm44 window;
             // The window gets ExportSearchResultsGpx as its GPX exporter; filter answer 2 then
             // leads to hledani.gpx, the file asked about.
             window.Tools.ExportGpx = ExportSearchResultsGpx;
             window.SpeedButton4Click();
         }},
        {"picture as PNG", "mapa", 3, {"mapa.png"}, "Soubor mapa.png již existuje.\nChcete jej nahradit?",
         [](TForm1&, const std::filesystem::path& dir) {
             // Both picture cases type the same name, mapa. Only the filter answer, 3 or 1,
             // decides whether mapa.png or mapa.jpg is the file asked about.
             QImage picture(8, 6, QImage::Format_RGB32);
             picture.fill(Qt::darkGreen);
             std::string folder = dir.string();
             SavePictureThroughDialog(picture, "Výstupní JPG/BMP/PNG soubor", folder);
         }},
        {"picture as JPG", "mapa", 1, {"mapa.jpg"}, "Soubor mapa.jpg již existuje.\nChcete jej nahradit?",
         [](TForm1&, const std::filesystem::path& dir) {
             QImage picture(8, 6, QImage::Format_RGB32);
             picture.fill(Qt::darkGreen);
             std::string folder = dir.string();
             SavePictureThroughDialog(picture, "Výstupní JPG/BMP/PNG soubor", folder);
         }},
        // The shapefile is a set of four: any of them there is asked about.
        {"shapefile typed bare", "body", 0, {"body.SHP"}, oneShp, shapefile},
        {"shapefile typed in lower case", "body.shp", 0, {"body.SHP"}, oneShp, shapefile},
        {"shapefile's index", "body", 0, {"body.SHX"}, "Soubor body.SHX již existuje.\nChcete jej nahradit?", shapefile},
        {"shapefile's table", "body", 0, {"body.DBF"}, "Soubor body.DBF již existuje.\nChcete jej nahradit?", shapefile},
        {"shapefile's system", "body", 0, {"body.PRJ"}, "Soubor body.PRJ již existuje.\nChcete jej nahradit?", shapefile},
        {"whole shapefile", "body.shp", 0, {"body.SHP", "body.SHX", "body.DBF", "body.PRJ"},
         "Soubory body.SHP, body.SHX, body.DBF, body.PRJ již existují.\nChcete je nahradit?", shapefile},
    };
    // Marker content for the existing files: still there after Ne, gone after Ano.
    const std::string old = "stary obsah";
    // Numbered folders give each Ne run and each Ano run its own fresh pair, two per case, so one
    // run never sees another's files.
    int folderNumber = 0;
    for (const ReplaceCase& c : cases) {
        for (const bool replace : {false, true}) {
            SCOPED_TRACE(std::string(c.dialog) + (replace ? ", Ano" : ", Ne"));
            // The window's own fixture files apart from the folder saved into.
            const std::string number = std::to_string(++folderNumber);
            // The window's files go to windowFolder, apart from folder, so the directory listing
            // below holds only what the save wrote.
            const std::filesystem::path windowFolder = dir.path() / ("okno" + number);
            const std::filesystem::path folder = dir.path() / ("slozka" + number);
            std::filesystem::create_directories(windowFolder);
            std::filesystem::create_directories(folder);
            for (const char* name : c.existing)
                std::ofstream(folder / name, std::ios::binary) << old;
            const std::filesystem::path typed = folder / c.typed;
            platform.fileDialog.shown.clear();
            // Only one name is queued. After Ne the dialog opens again, finds no answer and is
            // cancelled, which ends the save.
            platform.fileDialog.answers = {typed};
            platform.fileDialog.filterAnswers.clear();
            // A filter answer is queued only for cases that pick a filter other than the first.
            if (c.filterIndex > 0)
                platform.fileDialog.filterAnswers = {c.filterIndex};
            platform.messageBox.shown.clear();
            // Index 0 answers the first button, &Ano, and 1 answers &Ne, in the order checked
            // below.
            platform.messageBox.answers = {replace ? 0 : 1};
            c.save(*form, windowFolder);

            // Only replace questions count; matching on již exist covers both the singular
            // existuje and the plural existují.
            std::vector<platform::MessageBoxRequest> questions;
            for (const platform::MessageBoxRequest& box : platform.messageBox.shown)
                if (box.text.find("již exist") != std::string::npos)
                    questions.push_back(box);
            // Exactly one question, also for the whole shapefile, where all four files are named
            // in a single plural message.
            ASSERT_EQ(questions.size(), 1u);
            EXPECT_EQ(questions[0].text, c.question);
            EXPECT_EQ(questions[0].buttons, (std::vector<std::string>{"&Ano", "&Ne"}));
            std::set<std::string> present;
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                present.insert(entry.path().filename().string());
            if (!replace) {
                // Nothing written, and the dialog back on the name to choose another.
                EXPECT_EQ(present, std::set<std::string>(c.existing.begin(), c.existing.end()));
                for (const char* name : c.existing) {
                    std::string bytes;
                    EXPECT_TRUE(ReadWholeFile(folder / name, bytes));
                    EXPECT_EQ(bytes, old) << name;
                }
                ASSERT_EQ(platform.fileDialog.shown.size(), 2u);
                // The second dialog opens on the typed name, ready for another.
                EXPECT_EQ(platform.fileDialog.shown[1].initialFile, typed);
            } else {
                for (const char* name : c.existing) {
                    std::string bytes;
                    EXPECT_TRUE(ReadWholeFile(folder / name, bytes));
                    // Every existing file was rewritten, including each of the four shapefile
                    // parts.
                    EXPECT_NE(bytes, old) << name;
                }
                // After Ano the dialog is not shown again.
                EXPECT_EQ(platform.fileDialog.shown.size(), 1u);
            }
        }
    }
    // The searchState filled by the search cases is cleared after the last one, so it does not
    // reach later tests.
    searchState = {};
}

} // namespace
} // namespace zx::test
