#include "batch/batch_run.h"
#include "batch/conversion_params.h"
#include "batch/geographic_readers.h"
#include "batch/shp_export.h"
#include "batch/single_result.h"
#include "core/computed_points.h"
#include "tests/app/form1_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace zx::test {
namespace {

class Form1BatchTest : public Form1Test {
protected:
    void SetUp() override
    {
        ResetBatch();
        Form1Test::SetUp();
        InstallGeographicReaders();
    }
    void TearDown() override
    {
        Form1Test::TearDown();
        ResetBatch();
    }
    static void ResetBatch()
    {
        ResetStates(conversionParams, batchRun, singleResult);
        computedPoints.ComputedPointCount = 0;
    }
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
    form->Tools.ShowSpatialAnalysis = [] {};
    Confirm(2);
    EXPECT_EQ(form->rsGraphicEdit1->text(), Q(u"pouze S-JTSK s oddělovači [;]"));
    const std::string input = (dir.path() / "body.zmx").string();
    WriteFileBytes(input, "ZEMETRAX 1\nA;50.1;14.4;\nB;50,1;14.4;\n");
    ChooseFiles(input, (dir.path() / "vystup").string());
    EXPECT_EQ(form->Edit29->text(), QStringLiteral("BODY.ZMX"));
    EXPECT_EQ(form->Edit30->text(), QStringLiteral("VYSTUP.TXT"));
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
    EXPECT_TRUE(form->SpeedButton(6)->isEnabled() == bool(form->Tools.ShowConversionParams));
    EXPECT_TRUE(form->SpeedButton(31)->isEnabled());
    EXPECT_FALSE(form->SpeedButton(24)->isEnabled());  // no map window installed
    EXPECT_TRUE(form->SpeedButton(38)->isEnabled());
    EXPECT_FALSE(form->Label77->isVisible());
    EXPECT_FALSE(form->CheckBox6->isEnabled());
    EXPECT_EQ(ReadFileBytes(dir.path() / "vystup.log"), "B;50,1;14.4;\r\n");
}

// After a run with points: the map needs the web, the identical points their
// database, the analysis nothing more; a run without points enables none.
TEST_F(Form1BatchTest, PointToolsAfterARun)
{
    form->Tools.ShowBatchPointsMap = [] {};
    form->Tools.SelectRelevantIdentPoints = [] {};
    form->Tools.ShowSpatialAnalysis = [] {};
    Confirm(kFormatMapOnly);
    const std::string input = (dir.path() / "body.zmx").string();
    WriteFileBytes(input, "ZEMETRAX 1\nA;50.1;14.4;\n");
    ChooseFiles(input, "");
    struct Case {
        bool online, identBin;
    };
    for (const Case c : {Case{true, true}, Case{false, false}, Case{true, false}}) {
        environment.OnlineAvailable = c.online;
        environment.IdentBinPresent = c.identBin;
        form->Button5Click();
        EXPECT_EQ(form->SpeedButton(24)->isEnabled(), c.online);
        EXPECT_EQ(form->SpeedButton(29)->isEnabled(), c.identBin);
        EXPECT_TRUE(form->SpeedButton(31)->isEnabled());
    }
    environment.IdentBinPresent = true;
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
    form->Tools.WriteShapeFiles = WriteShapeFiles;
    form->RefreshToolButtons();
    form->CheckBox6->click();
    platform.fileDialog.answers = {dir.path() / "body.shp"};
    form->Button5Click();
    EXPECT_EQ(platform.fileDialog.shown.back().title, "Výstupní ESRI SHP soubor");
    EXPECT_EQ(LastMessage(), "Výpočet dokončen, vytvořen SHAPE");
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "body.SHP"), 100u + 2 * 28u);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "body.SHX"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "body.DBF"));
    EXPECT_EQ(form->Label77->text(), QStringLiteral(u"probíhá výpočet ..."));

    // The shapefile dialog cancelled: the run ends without it.
    form->Button5Click();
    EXPECT_EQ(LastMessage(), "Výpočet dokončen");
}

TEST_F(Form1BatchTest, ShapefileSwitchWaitsForItsWriter)
{
    Confirm(5);
    const std::string input = (dir.path() / "s.zmx").string();
    WriteFileBytes(input, "ZEMETRAX 1\nA;50.1;14.4;\nB;50.2;14.4;\n");
    ChooseFiles(input, "");
    EXPECT_FALSE(form->CheckBox6->isEnabled());
    int written = 0;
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
    platform.fileDialog.filterAnswers = {2};  // chosen with the G7T filter
    ChooseFiles(input, input);
    EXPECT_EQ(batchRun.BatchInputFilterIndex, 2);
    EXPECT_FALSE(batchRun.InputIsTxt);
    EXPECT_EQ(LastMessage(), "Výstupní soubor je totožný se vstupním");
    EXPECT_TRUE(form->Edit30->text().isEmpty());
    EXPECT_FALSE(form->Button5->isEnabled());
}

TEST_F(Form1BatchTest, TenThousandAndOnePointsShowTheCountAndAskAboutTheAnalysis)
{
    form->Tools.ShowSpatialAnalysis = [] {};
    Confirm(5);
    std::string zmx = "ZEMETRAX 1\n";
    for (int i = 0; i < 10001; ++i)
        zmx += "P;" + std::to_string(49.5 + (i % 100) * 0.01) + ";" + std::to_string(15.0 + (i / 100) * 0.01) + ";\n";
    const std::string input = (dir.path() / "many.zmx").string();
    WriteFileBytes(input, zmx);
    ChooseFiles(input, "");
    ASSERT_TRUE(form->Button5->isEnabled());
    platform.messageBox.answers = {0, 0};  // "Výpočet dokončen", then No
    form->Button5Click();
    EXPECT_EQ(form->Edit31->text(), QStringLiteral("10000/10001"));
    EXPECT_EQ(LastMessage(), "Výpočty rámce a plochy pro tento počet bodů\nmohou trvat delší dobu.\nPovolit tyto výpočty?");
    EXPECT_FALSE(batchRun.FilePointsAvailable);
    EXPECT_FALSE(form->SpeedButton(31)->isEnabled());
}

TEST_F(Form1BatchTest, SingleResultsCollectInAFileUntilEnded)
{
    form->Tools.ShowConversionParams = [] {};
    settings.UniformPointName = "bod";
    Confirm(2);
    ComputePrague(*form);
    ASSERT_TRUE(form->SpeedButton(7)->isEnabled());
    EXPECT_EQ(form->SpeedButton(7)->toolTip(), Q(u"Uložit výpočet do souboru"));
    platform.fileDialog.answers = {dir.path() / "single"};
    form->SpeedButton7Click();
    form->SpeedButton7Click();
    EXPECT_TRUE(form->KNGPanel1->isVisibleTo(form.get()));
    EXPECT_FALSE(form->SpeedButton(6)->isEnabled());
    EXPECT_FALSE(form->RadioButton42->isEnabled());
    const std::string text = ReadFileBytes(dir.path() / "single.txt");
    EXPECT_EQ(text.substr(0, 36), "Název bodu;Y-JTSK [m];X-JTSK [m];Bpv");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    platform.messageBox.answers = {0};  // "Ukončit"
    form->SpeedButton7MouseDown(Qt::RightButton);
    EXPECT_TRUE(form->SpeedButton(6)->isEnabled());
    EXPECT_TRUE(form->RadioButton42->isEnabled());
    EXPECT_TRUE(singleResult.SingleResultFileClosed);
}

} // namespace
} // namespace zx::test
