/*
 * Drives the main window's batch panel end to end. Each test confirms conversion parameters with
 * Confirm and picks files by queuing answers on the fake file dialog before the click that opens
 * it. It then runs Button5Click and checks the count boxes, toolbar buttons, the last message box
 * and the files written in the temporary folder. The fixture clears batch, single-result and
 * computed-point state before the base window is built and after it is destroyed, so no test sees
 * another's counts or open single-result file. A parameterised suite crosses a chosen SHAPE folder
 * with a set output file.
 */
#include "app/logic/options_apply.h"
#include "batch/batch_run.h"
#include "batch/conversion_params.h"
#include "batch/geographic_readers.h"
#include "batch/shp_export.h"
#include "batch/single_result.h"
#include "core/c_format.h"
#include "core/computed_points.h"
#include "platform/services.h"
#include "tests/app/form1_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <clocale>
#include <functional>
#include <tuple>

namespace zx::test {
namespace {

class Form1BatchTest : public Form1Test {
protected:
    // Batch state is cleared before the base builds the window, so FormCreate starts from start
    // values; the geographic readers are installed once the window exists.
    void SetUp() override
    {
        ResetBatch();
        Form1Test::SetUp();
        InstallGeographicReaders();
    }
    void TearDown() override
    {
        // The window is destroyed first, so the reset comes after anything its destruction leaves
        // behind.
        Form1Test::TearDown();
        ResetBatch();
    }
    static void ResetBatch()
    {
        ResetStates(conversionParams, batchRun, singleResult);
        computedPoints.ComputedPointCount = 0;
    }
    // Mimics the parameter dialog: separator kind 3 is always set, every value box is cleared, and
    // each listed number is used directly as an index into ValueCheckBoxes. Then the confirmation
    // and the window's handler run in that order.
    void Confirm(int format, std::vector<int> boxes = {})
    {
        conversionParams.OutputFormat = format;
        conversionParams.OutputSeparatorKind = 3;
        conversionParams.ValueCheckBoxes = {};
        for (int box : boxes)
            conversionParams.ValueCheckBoxes[static_cast<std::size_t>(box)] = true;
        ConfirmConversionParams(conversionParams);
        form->ConversionParamsConfirmed();
    }
    // An empty output skips the output dialog; formats that write no batch file, such as
    // kFormatMapOnly and 5, call it that way.
    void ChooseFiles(const std::string& input, const std::string& output)
    {
        platform.fileDialog.answers = {input};
        form->SpeedButton15Click();
        if (!output.empty()) {
            platform.fileDialog.answers = {output};
            form->SpeedButton16Click();
        }
    }
};

TEST_F(Form1BatchTest, PanelRunsAFileAndGivesTheToolbarBack)
{
    form->Tools.ShowSpatialAnalysis = [](const std::function<void()>&) {};
    Confirm(2);
    EXPECT_EQ(form->rsGraphicEdit1->text(), Q(u"pouze S-JTSK s oddělovači [;]"));
    const std::string input = (dir.path() / "body.zmx").string();
    // Line B's latitude uses a decimal comma. The run counts one point in Edit31 and one in
    // Edit32, and line B alone ends up in the log.
    WriteFileBytes(input, "ZEMETRAX 1\nA;50.1;14.4;\nB;50,1;14.4;\n");
    // The output is given without an extension and comes back as vystup.txt in Edit30.
    ChooseFiles(input, (dir.path() / "vystup").string());
    EXPECT_EQ(form->Edit29->text(), QStringLiteral("body.zmx"));
    EXPECT_EQ(form->Edit30->text(), QStringLiteral("vystup.txt"));
    EXPECT_EQ(platform.fileDialog.shown[0].title, "Vstupní datový soubor");
    EXPECT_EQ(platform.fileDialog.shown[0].filterIndex, 3);
    ASSERT_TRUE(form->Button5->isEnabled());
    EXPECT_FALSE(form->SpeedButton(38)->isEnabled());  // no log before the first run
    form->CheckBox10->click();
    form->Button5Click();
    EXPECT_EQ(LastMessage(), "Výpočet dokončen");
    EXPECT_EQ(form->Edit31->text(), QStringLiteral("1"));
    EXPECT_EQ(form->Edit32->text(), QStringLiteral("1"));
    EXPECT_TRUE(form->SpeedButton(15)->isEnabled());
    // This holds either way: button 6 follows whether a ShowConversionParams tool is installed,
    // and this test installs none.
    EXPECT_TRUE(form->SpeedButton(6)->isEnabled() == bool(form->Tools.ShowConversionParams));
    EXPECT_TRUE(form->SpeedButton(31)->isEnabled());
    EXPECT_FALSE(form->SpeedButton(24)->isEnabled());  // no map window installed
    EXPECT_TRUE(form->SpeedButton(38)->isEnabled());
    EXPECT_FALSE(form->Label77->isVisible());
    // The SHAPE switch stays off because no WriteShapeFiles tool is installed.
    EXPECT_FALSE(form->CheckBox6->isEnabled());
    EXPECT_EQ(ReadFileBytes(dir.path() / "vystup.log"), "B;50,1;14.4;\r\n");
}

// Confirmed options change the formats the protocol prints in: "Tisk" waits
// for a new computation, whatever else refreshes the toolbar before it.
TEST_F(Form1BatchTest, ConfirmedOptionsKeepThePrintButtonOffUntilTheNextComputation)
{
    // A printer and a print tool are both present, so a computation can turn button 9 on.
    environment.PrinterPresent = true;
    form->Tools.PrintPointProtocol = [] {};
    const std::string input = (dir.path() / "body.zmx").string();
    WriteFileBytes(input, "ZEMETRAX 1\nA;50.1;14.4;\n");
    const std::pair<const char*, std::function<void()>> refreshes[] = {
        {"toolbar refreshed", [&] { form->RefreshToolButtons(); }},
        {"conversion parameters confirmed", [&] { Confirm(2); }},
        {"single-result file ended", [&] { form->SpeedButton7MouseDown(Qt::RightButton); }},
        {"batch run",
         [&] {
             Confirm(2);
             ChooseFiles(input, (dir.path() / "vystup").string());
             // A failing ASSERT inside a lambda only returns from the lambda, but gtest still
             // records the failure.
             form->Button5Click();
             ASSERT_EQ(LastMessage(), "Výpočet dokončen");
         }},
        {"failed computation",
         [&] {
             // A Y of 1 on the plane panel makes the computation fail, which the next line
             // asserts.
             SetTextOf(form->FloatEdit8, "1");
             form->Button1Click();
             ASSERT_FALSE(flags.ResultAvailable);
         }},
    };
    // Each case computes, applies options to turn "Tisk" off, then runs one of the toolbar
    // refreshes above; button 9 must stay off through it.
    for (const auto& [what, refresh] : refreshes) {
        SCOPED_TRACE(what);
        ComputePrague(*form);
        ASSERT_TRUE(form->SpeedButton(9)->isEnabled());
        form->OptionsApplied(OptionsApplyResult{});
        EXPECT_FALSE(form->SpeedButton(9)->isEnabled());
        refresh();
        EXPECT_FALSE(form->SpeedButton(9)->isEnabled());
    }
    // Only a fresh computation turns button 9 back on.
    ComputePrague(*form);
    EXPECT_TRUE(form->SpeedButton(9)->isEnabled());
}

// The panel's run on a Czech desktop: with the decimal comma in force (as a
// print or file dialog may leave the C library's locale) the protocol of
// every value, and the GPX, are the same files as under "C".
TEST_F(Form1BatchTest, ProtocolAndGpxAreTheSameUnderTheCzechLocale)
{
    std::vector<int> everyBox;
    // Ticks every box from 1 through kParameterCheckBoxCount, so the protocol prints every value
    // the locale could affect.
    for (int box = 1; box <= kParameterCheckBoxCount; ++box)
        everyBox.push_back(box);
    const std::string input = (dir.path() / "body.zmx").string();
    // The first name has non-ASCII letters and a height; B has none.
    WriteFileBytes(input, "ZEMETRAX 1\nKříž;50.0833333333333;14.4166666666667;235.75\nB;49.19512345;16.60678901;\n");
    // The current locale name is copied, because the string that setlocale returns may be
    // overwritten by the next call.
    const std::string kept = std::setlocale(LC_ALL, nullptr);
    // Formats 0 and 6 are written as .txt and .gpx respectively, as read back below.
    for (const int format : {0, 6}) {
        Confirm(format, everyBox);
        std::string files[2];
        for (int k = 0; k < 2; ++k) {
            // Pass 0 runs under "C", pass 1 under the Czech locale; the ASSERT stops the test
            // where the Czech locale is not installed.
            ASSERT_NE(std::setlocale(LC_ALL, k == 0 ? "C" : "cs_CZ.UTF-8"), nullptr);
            const std::string output = (dir.path() / ((k == 0 ? "c." : "cs.") + std::to_string(format))).string();
            ChooseFiles(input, output);
            // The answer must be queued before the run, which asks about the GPX encoding partway
            // through.
            platform.messageBox.answers = {1};  // a GPX asks for its encoding
            form->Button5Click();
            files[k] = ReadFileBytes(output + (format == 0 ? ".txt" : ".gpx"));
            if (k == 1) {
                // Proves the Czech pass really ran with a decimal comma, so the equality below
                // means something.
                EXPECT_EQ(std::string(std::localeconv()->decimal_point), ",");
            }
        }
        // The locale is restored before the next format confirms.
        std::setlocale(LC_ALL, kept.c_str());
        EXPECT_EQ(form->Edit31->text(), QStringLiteral("2"));
        // Checks that the "C" file holds real content, so two empty files could not pass as equal.
        EXPECT_NE(files[0].find(format == 0 ? "S-JTSK:  Y [m]=" : "lat=\"50.08"), std::string::npos) << format;
        EXPECT_EQ(files[0], files[1]) << format;
    }
}

// Each kind of file starts where the last one of its kind was chosen, the
// first in the home folder; a new input clears the last run's counts; names
// keep their case, which tells two files apart here.
TEST_F(Form1BatchTest, PanelDialogsStartInTheLastFolderAndANewInputClearsTheCounts)
{
    Confirm(2);
    std::filesystem::create_directories(dir.path() / "in");
    std::filesystem::create_directories(dir.path() / "out");
    const std::string input = (dir.path() / "in" / "Survey_GPSBabel.zmx").string();
    WriteFileBytes(input, "ZEMETRAX 1\nA;50.1;14.4;\nB;50,1;14.4;\n");
    // Five dialogs follow in this test: input, output, a cancelled input, then input and output
    // again.
    ChooseFiles(input, (dir.path() / "out" / "Vystup").string());
    EXPECT_EQ(form->Edit29->text(), QStringLiteral("Survey_GPSBabel.zmx"));
    EXPECT_EQ(form->Edit30->text(), QStringLiteral("Vystup.txt"));
    form->Button5Click();
    ASSERT_EQ(form->Edit31->text(), QStringLiteral("1"));
    ASSERT_EQ(form->Edit32->text(), QStringLiteral("1"));

    // An empty answer list makes the dialog return nothing, as a cancel does.
    platform.fileDialog.answers = {};  // cancelled: the counts stay
    form->SpeedButton15Click();
    EXPECT_EQ(form->Edit31->text(), QStringLiteral("1"));
    ChooseFiles(input, (dir.path() / "out" / "druhy").string());
    // Only a chosen input clears the previous run's counts.
    EXPECT_TRUE(form->Edit31->text().isEmpty());
    EXPECT_TRUE(form->Edit32->text().isEmpty());

    const std::vector<platform::FileDialogRequest>& shown = platform.fileDialog.shown;
    ASSERT_EQ(shown.size(), 5U);
    const std::filesystem::path home = QDir::homePath().toStdString();
    EXPECT_EQ(shown[0].initialFolder, home);                   // first input
    EXPECT_EQ(shown[1].initialFolder, home);                   // first output
    // The cancelled dialog already starts in "in", because the first choice was made there.
    EXPECT_EQ(shown[2].initialFolder, dir.path() / "in");      // input again
    EXPECT_EQ(shown[3].initialFolder, dir.path() / "in");
    // The output dialog keeps its own folder, "out", apart from the input folder.
    EXPECT_EQ(shown[4].initialFolder, dir.path() / "out");     // output again
    // A single-result save is an output file too.
    ComputePrague(*form);
    // Cancelled: only the save dialog's starting folder matters.
    platform.fileDialog.answers = {};
    form->SpeedButton7Click();
    EXPECT_EQ(platform.fileDialog.shown.back().initialFolder, dir.path() / "out");
}

// The output dialog offers the file that Edit30 shows; with the box empty it
// offers no name.
TEST_F(Form1BatchTest, OutputDialogOffersTheFileTheBoxShows)
{
    Confirm(2);
    const std::string input = (dir.path() / "body.txt").string();
    WriteFileBytes(input, "A 740000 1045000\n");
    const std::filesystem::path output = dir.path() / "Vystup.txt";
    // Queues an answer, opens the output dialog and returns the file name the dialog was opened
    // with.
    const auto offered = [&](const std::filesystem::path& answer) {
        platform.fileDialog.answers = {answer};
        form->SpeedButton16Click();
        return platform.fileDialog.shown.back().initialFile;
    };
    // Before any choice no name is offered; the chosen file then shows in Edit30.
    EXPECT_EQ(offered(output), std::filesystem::path()) << "nothing chosen yet";
    // A cancel offers the file chosen before and leaves it in place.
    EXPECT_EQ(offered({}), output);
    EXPECT_EQ(form->Edit30->text(), QStringLiteral("Vystup.txt")) << "a cancel keeps the file";
    ChooseFiles(input, "");
    // The dialog still offers the old output, but answering with the input file is refused and
    // clears Edit30.
    EXPECT_EQ(offered(input), output);  // refused: the input file
    EXPECT_TRUE(form->Edit30->text().isEmpty());
    // With Edit30 empty, the next dialog offers no name.
    EXPECT_EQ(offered({}), std::filesystem::path());
}

// After a run with points: the map needs the web, the identical points their
// database, the analysis nothing more; a run without points enables none.
TEST_F(Form1BatchTest, PointToolsAfterARun)
{
    form->Tools.ShowBatchPointsMap = [] {};
    form->Tools.SelectRelevantIdentPoints = [] {};
    form->Tools.ShowSpatialAnalysis = [](const std::function<void()>&) {};
    Confirm(kFormatMapOnly);
    const std::string input = (dir.path() / "body.zmx").string();
    WriteFileBytes(input, "ZEMETRAX 1\nA;50.1;14.4;\n");
    ChooseFiles(input, "");
    struct Case {
        bool online, identBin;
    };
    // Button 24 follows the web, button 29 the identical-points database, and button 31 is on
    // after each run with points.
    for (const Case c : {Case{true, true}, Case{false, false}, Case{true, false}}) {
        environment.OnlineAvailable = c.online;
        environment.IdentBinPresent = c.identBin;
        form->Button5Click();
        EXPECT_EQ(form->SpeedButton(24)->isEnabled(), c.online);
        EXPECT_EQ(form->SpeedButton(29)->isEnabled(), c.identBin);
        EXPECT_TRUE(form->SpeedButton(31)->isEnabled());
    }
    environment.IdentBinPresent = true;
    // Only the decimal-comma line is left, which the first test shows going to the log rather than
    // being counted, so the run yields no points.
    WriteFileBytes(input, "ZEMETRAX 1\nB;50,1;14.4;\n");
    form->Button5Click();
    for (int button : {24, 29, 31})
        EXPECT_FALSE(form->SpeedButton(button)->isEnabled()) << button;
}

TEST_F(Form1BatchTest, ShapeSwitchWritesThePointShapefileAtTheEnd)
{
    Confirm(kFormatMapOnly);
    const std::string input = (dir.path() / "body.zmx").string();
    WriteFileBytes(input, "ZEMETRAX 1\nA;50.1;14.4;\nB;49.5;15.2;320\n");
    ChooseFiles(input, "");
    // The real shapefile writer is installed, and the refresh then enables CheckBox6.
    form->Tools.WriteShapeFiles = WriteShapeFiles;
    form->RefreshToolButtons();
    form->CheckBox6->click();
    // Answers the shapefile dialog that appears at the end of the run.
    platform.fileDialog.answers = {dir.path() / "body.shp"};
    form->Button5Click();
    EXPECT_EQ(platform.fileDialog.shown.back().title, "Výstupní ESRI SHP soubor");
    EXPECT_EQ(LastMessage(), "Výpočet dokončen, vytvořen SHAPE");
    // An ESRI shapefile has a 100-byte header, and each point record takes 8 bytes of record
    // header plus 20 bytes of content, so two points give 100 + 2 × 28 = 156 bytes. The files are
    // written with upper-case extensions.
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "body.SHP"), 100u + 2 * 28u);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "body.SHX"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "body.DBF"));
    EXPECT_EQ(form->Label77->text(), QStringLiteral(u"probíhá výpočet ..."));

    // The shapefile dialog cancelled: the run ends without it.
    form->Button5Click();
    // No answer was queued, so the shapefile dialog is cancelled and the run still ends normally.
    EXPECT_EQ(LastMessage(), "Výpočet dokončen");
}

TEST_F(Form1BatchTest, ShapefileSwitchWaitsForItsWriter)
{
    Confirm(5);
    const std::string input = (dir.path() / "s.zmx").string();
    WriteFileBytes(input, "ZEMETRAX 1\nA;50.1;14.4;\nB;50.2;14.4;\n");
    ChooseFiles(input, "");
    // The switch stays disabled until a writer is installed and the toolbar is refreshed.
    EXPECT_FALSE(form->CheckBox6->isEnabled());
    int written = 0;
    // Records the point count the run passes to the writer; both points of the file give 2.
    form->Tools.WriteShapeFiles = [&written](int count) {
        written = count;
        return true;
    };
    form->RefreshToolButtons();
    ASSERT_TRUE(form->CheckBox6->isEnabled());
    form->CheckBox6->setChecked(true);
    form->Button5Click();
    EXPECT_EQ(written, 2);
    EXPECT_EQ(LastMessage(), "Výpočet dokončen, vytvořen SHAPE");
}

TEST_F(Form1BatchTest, OutputNamedLikeTheInputIsRefusedWhenChosen)
{
    Confirm(2);
    const std::string input = (dir.path() / "a.txt").string();
    WriteFileBytes(input, "x");
    // The answer sets the filter index of the input dialog. Although the file ends in .txt,
    // InputIsTxt follows the filter and stays false.
    platform.fileDialog.filterAnswers = {2};  // chosen with the G7T filter
    // Choosing the input file as output is refused: the message appears, Edit30 is cleared and the
    // run button stays off.
    ChooseFiles(input, input);
    EXPECT_EQ(batchRun.BatchInputFilterIndex, 2);
    EXPECT_FALSE(batchRun.InputIsTxt);
    EXPECT_EQ(LastMessage(), "Výstupní soubor je totožný se vstupním");
    EXPECT_TRUE(form->Edit30->text().isEmpty());
    EXPECT_FALSE(form->Button5->isEnabled());
}

TEST_F(Form1BatchTest, TenThousandAndOnePointsShowTheCountAndAskAboutTheAnalysis)
{
    form->Tools.ShowSpatialAnalysis = [](const std::function<void()>&) {};
    Confirm(5);
    std::string zmx = "ZEMETRAX 1\n";
    // Points lie on a 0.01° grid: i % 100 sets the latitude from 49.50 to 50.49 and i / 100 sets
    // the longitude from 15.00 to 16.00, since the last i, 10000, gives 100.
    for (int i = 0; i < 10001; ++i)
        zmx += FormatInC("P;%f;%f;\n", 49.5 + (i % 100) * 0.01, 15.0 + (i / 100) * 0.01);
    const std::string input = (dir.path() / "many.zmx").string();
    WriteFileBytes(input, zmx);
    ChooseFiles(input, "");
    ASSERT_TRUE(form->Button5->isEnabled());
    // The first answer closes "Výpočet dokončen"; the second says No to the slow frame and area
    // computations.
    platform.messageBox.answers = {0, 0};  // "Výpočet dokončen", then No
    form->Button5Click();
    // Shows 10000/10001 in the count box for this run.
    EXPECT_EQ(form->Edit31->text(), QStringLiteral("10000/10001"));
    EXPECT_EQ(LastMessage(), "Výpočty rámce a plochy pro tento počet bodů\nmohou trvat delší dobu.\nPovolit tyto výpočty?");
    // Declining leaves the file points unavailable, so the analysis button 31 stays off.
    EXPECT_FALSE(computedPointFlags.FilePointsAvailable);
    EXPECT_FALSE(form->SpeedButton(31)->isEnabled());
}

TEST_F(Form1BatchTest, SingleResultsCollectInAFileUntilEnded)
{
    form->Tools.ShowConversionParams = [] {};
    form->Tools.ShowOptions = [] {};
    form->Tools.ShowLocalParamSettings = [] {};
    // A uniform point name is set before the single-result saves.
    settings.UniformPointName = "bod";
    Confirm(2);
    ComputePrague(*form);
    ASSERT_TRUE(form->SpeedButton(7)->isEnabled());
    EXPECT_EQ(form->SpeedButton(7)->toolTip(), Q(u"Uložit výpočet do souboru"));
    // "Volby", "Nast. LP", "Převod souborů" and "Soubor" come back when each
    // save ends, whatever its outcome: cancelled, written, refused.
    const auto controlsFree = [this] {
        return form->SpeedButton(1)->isEnabled() && form->SpeedButton(22)->isEnabled() &&
               form->SpeedButton(6)->isEnabled() && form->RadioButton42->isEnabled();
    };
    platform.fileDialog.answers = {};  // the save dialog cancelled
    form->SpeedButton7Click();
    EXPECT_TRUE(controlsFree());
    // The first real save opens single.txt and writes its header and one record.
    platform.fileDialog.answers = {dir.path() / "single"};
    form->SpeedButton7Click();
    EXPECT_TRUE(controlsFree());
    // No new answer is queued: the file is still open, so the second save appends a record and
    // shows KNGPanel1.
    form->SpeedButton7Click();
    EXPECT_TRUE(form->KNGPanel1->isVisibleTo(form.get()));
    EXPECT_TRUE(controlsFree());
    EXPECT_FALSE(singleResult.SingleResultFileClosed);
    const std::string text = ReadFileBytes(dir.path() / "single.txt");
    EXPECT_EQ(text.substr(0, 36), "Název bodu;Y-JTSK [m];X-JTSK [m];Bpv");
    // One header line plus two records gives three newlines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    platform.messageBox.answers = {0};  // "Ukončit"
    // A right-button press ends the file after the queued "Ukončit" answer.
    form->SpeedButton7MouseDown(Qt::RightButton);
    EXPECT_TRUE(controlsFree());
    EXPECT_TRUE(singleResult.SingleResultFileClosed);
}

TEST_F(Form1BatchTest, NewOutputValuesEndTheSingleResultFileSoTheNextSaveAsksForAnother)
{
    form->Tools.ShowConversionParams = [] {};
    settings.UniformPointName = "bod";
    Confirm(2);
    ComputePrague(*form);
    platform.fileDialog.answers = {dir.path() / "first"};
    form->SpeedButton7Click();
    ASSERT_FALSE(singleResult.SingleResultFileClosed);
    // Confirming new output values closes the open single-result file and forgets its path.
    Confirm(7);  // another format while the file is open
    EXPECT_TRUE(singleResult.SingleResultFileClosed);
    EXPECT_TRUE(batchRun.SingleResultFile.empty());
    platform.fileDialog.answers = {dir.path() / "second"};
    form->SpeedButton7Click();
    const std::string first = ReadFileBytes(dir.path() / "first.txt");
    // The header and the one record written before the format changed give two newlines.
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 2);  // untouched by the second format
    // The next save asks for a new file, which gets the .g7t extension under format 7.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "second.g7t"));
}

// The SHAPE folder over (folder chosen with the button or not) x (a batch
// output file set or not): where the folder browser starts before and after
// a run, what the run leaves in ShapeOutputFolder, and where the shapefile's
// save dialog starts.
class Form1ShapeFolderTest : public Form1BatchTest, public ::testing::WithParamInterface<std::tuple<bool, bool>> {
protected:
    // Appends an empty element so the path ends in a separator, then normalises it; for example
    // "/tmp/x" and "/tmp/x/" both become "/tmp/x/".
    static std::string Folder(const std::filesystem::path& folder) { return (folder / "").lexically_normal().string(); }
    // Opens the folder browser and gives back the folder it started in; a
    // choice confirms that folder, no choice cancels.
    std::string OpenFolderBrowser(const std::filesystem::path& choice = {})
    {
        // Captured by the modal hook below, since SpeedButton30Click runs the dialog only through
        // Folder1.RunModal.
        std::string start;
        form->Folder1.RunModal = [&](QFileDialog& dialog) {
            start = dialog.directory().absolutePath().toStdString();
            if (choice.empty())
                return int(QDialog::Rejected);
            dialog.setDirectory(QString::fromStdString(choice.string()));
            return int(QDialog::Accepted);
        };
        form->SpeedButton30Click();
        return Folder(start);
    }
};

TEST_P(Form1ShapeFolderTest, ChoiceHoldsOverRunsAndTheShapefileDialogStartsThere)
{
    // The first value says whether the browser chooses the SHAPE folder, the second whether a
    // batch output file is set.
    const auto [chosen, outputSet] = GetParam();
    const std::filesystem::path outputs = dir.path() / "vystupy";
    const std::filesystem::path shapes = dir.path() / "shape";
    std::filesystem::create_directories(outputs);
    std::filesystem::create_directories(shapes);
    const std::string input = (dir.path() / "body.zmx").string();
    WriteFileBytes(input, "ZEMETRAX 1\nA;50.1;14.4;\n");
    // Without an output file the map-only format is used, so ChooseFiles skips the output dialog.
    Confirm(outputSet ? 2 : kFormatMapOnly);
    ChooseFiles(input, outputSet ? (outputs / "vystup.txt").string() : std::string());
    form->Tools.WriteShapeFiles = WriteShapeFiles;
    form->RefreshToolButtons();
    form->CheckBox6->setChecked(true);

    // Nothing chosen yet: an output file's folder comes first, else the program's folder.
    EXPECT_EQ(OpenFolderBrowser(chosen ? shapes : std::filesystem::path()), Folder(outputSet ? outputs : dir.path()));
    // The stored folder always ends with a slash.
    EXPECT_EQ(environment.ShapeOutputFolder.back(), '/');

    // A chosen folder wins, then the output file's folder, then the program's folder.
    const std::filesystem::path expected = chosen ? shapes : outputSet ? outputs : dir.path();
    // No answer is queued, so the shapefile dialog shows and is cancelled.
    form->Button5Click();  // the shapefile dialog is cancelled
    ASSERT_FALSE(platform.fileDialog.shown.empty());
    EXPECT_EQ(platform.fileDialog.shown.back().title, "Výstupní ESRI SHP soubor");
    EXPECT_EQ(Folder(platform.fileDialog.shown.back().initialFolder), Folder(expected));
    EXPECT_EQ(environment.ShapeOutputFolder, Folder(expected));
    // The next browser starts where the run left ShapeOutputFolder.
    EXPECT_EQ(OpenFolderBrowser(), Folder(expected));
}

// Four cases, named for example ChosenWithOutputFile or NotChosenMapOnly.
INSTANTIATE_TEST_SUITE_P(ChosenAndOutputSet, Form1ShapeFolderTest, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Chosen" : "NotChosen") +
                                    (std::get<1>(info.param) ? "WithOutputFile" : "MapOnly");
                         });

// "Otevřít výstupní soubor v Microsoft Excel" on a desktop that opens no
// files itself: offered exactly when the start-up found the spreadsheet.
TEST_F(Form1BatchTest, ExcelOpeningFollowsTheProbedVersion)
{
    // With no URL opener, Excel opening depends only on the probed version.
    platform::services.urlOpener = nullptr;
    // Version 0 means no spreadsheet was found; 16 stands for a found one, and CheckBox7 is
    // enabled only for a non-zero version.
    for (const int version : {0, 16}) {
        SCOPED_TRACE(version);
        mainState.ExcelVersion = version;
        Confirm(kFormatExcel);
        EXPECT_EQ(form->CheckBox7->isEnabled(), version != 0);
    }
}

} // namespace
} // namespace zx::test
