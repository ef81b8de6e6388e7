// Who asks before an existing file is replaced: the save dialog itself, or
// the window afterwards with its own "Přepsat" / "Přidat záznamy" / "Storno".
// Never both, or the user who wants to append must first say "replace".
#include "batch/conversion_params.h"
#include "batch/shp_export.h"
#include "batch/ui/parameters_window.h"
#include "batch/ui/user_format_window.h"
#include "localparams/ui/local_param_window.h"
#include "mapdata/ui/basic_layer_files.h"
#include "tests/app/form1_fixture.h"
#include "tests/app/subsystem_windows.h"

#include <functional>

namespace zx::test {
namespace {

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

struct SaveDialogCase {
    const char* dialog;
    const char* title;
    std::function<void(TForm1& form, const std::filesystem::path& dir)> open;  // the dialog is cancelled
    bool dialogConfirms;
};

TEST_F(SaveDialogQuestions, OnlyOneQuestionBeforeAnExistingFileIsReplaced)
{
    const SaveDialogCase cases[] = {
        // Their own question follows the dialog.
        {"batch output", "Výstupní soubor",
         [](TForm1& form, const std::filesystem::path&) { form.SpeedButton16Click(); }, false},
        {"single result", "Výstupní soubor",
         [](TForm1& form, const std::filesystem::path&) {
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

} // namespace
} // namespace zx::test
