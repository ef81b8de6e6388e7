// What the batch run, the main window, the local-parameter window and the map
// window of the transformation's points tell each other, seen in the windows
// as the user meets them: every window follows the last word of any of them.
#include "tests/maps_ui/map_window_fixture.h"

#include "app/view3d_install.h"
#include "batch/conversion_params.h"
#include "batch/geographic_readers.h"
#include "core/c_format.h"
#include "localparams/ident_points.h"
#include "localparams/ui/check_table_window.h"
#include "localparams/ui/local_param_window.h"
#include "terrain/ui/progress_window.h"
#include "terrain/ui/view3d_window.h"
#include "tests/support/local_shift_points.h"
#include "widgets/rs_graphic_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace zx::test {
namespace {

class SharedFlagsTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        InstallGeographicReaders();
        form16 = std::make_unique<TForm16>();
        form15 = std::make_unique<TForm15>(*form16);
        InstallIdentMapLinks(*form, *form15, *form22);
        form47 = std::make_unique<TForm47>(form61);
        InstallView3D(*form, *form22, *form29, *form47);
        WriteIdentBin(dir.file("Ident.bin"),
                      {DatabasePoint("A", 1045500, 740500), DatabasePoint("B", 1044500, 739500)});
        environment.IdentBinPresent = true;
        environment.IdentBinPath = dir.file("Ident.bin").string();
        // What the local-parameter window lists before it is first opened.
        identList.IdentMapPoints = {{1045000, 740000, "", 0, 0}, {1045500, 740500, "A", 0, 0}};
        identList.IdentPointList.resize(1);
    }
    void TearDown() override
    {
        form47.reset();
        form15.reset();
        form16.reset();
        ResetStates(conversionParams, batchRun);
        MapWindowTest::TearDown();
    }

    // "VÝPOČET" of the file panel over the file name holding zmx; the
    // message boxes answer as queued before.
    void RunFile(const std::string& name, const std::string& zmx)
    {
        const std::string input = dir.file(name).string();
        WriteFileBytes(input, zmx);
        platform.fileDialog.answers = {input};
        form->SpeedButton15Click();
        form->Button5Click();
    }
    // "VÝPOČET" over count points round Prague, map output only; "Ne" or "OK"
    // to the question that a large set brings.
    void RunBatch(int count, bool allowHullWork = true)
    {
        std::string zmx = "ZEMETRAX 1\n";
        for (int i = 0; i < count; ++i)
            zmx += FormatInC("P%d;%f;%f;300\n", i, 50.05 + (i % 20) * 0.002, 14.40 + (i / 20) * 0.003);
        platform.messageBox.answers = {0};  // "Výpočet dokončen"
        if (count > 300)
            platform.messageBox.answers.push_back(allowHullWork ? 1 : 0);  // "Ne" or "OK"
        RunFile("body.zmx", zmx);
    }
    // The local-parameter window opened from the main window on the Prague
    // point, as its activation lists the identical points around it.
    void OpenParamWindow(bool keepPoints = false)
    {
        form15->ShowFromMainWindow(keepPoints, CentreAt(1045000, 740000, 300));
        form15->FormActivate();
    }
    void ActivateMap()
    {
        form22->show();
        form22->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form22.get()));
    }

    TForm61 form61;
    std::unique_ptr<TForm16> form16;
    std::unique_ptr<TForm15> form15;
    std::unique_ptr<TForm47> form47;
};

// "Ne" to the frame and area computations of a large set: the map neither
// computes the hull nor offers "plocha"; "OK" gets both.
TEST_F(SharedFlagsTest, DeclinedHullWorkIsNotDoneByTheMap)
{
    form->Tools.ShowSpatialAnalysis = [](const std::function<void()>&) {};
    for (const bool allow : {false, true}) {
        SCOPED_TRACE(allow ? "OK" : "Ne");
        RunBatch(320, allow);
        ASSERT_EQ(computedPoints.ComputedPointCount, 320);
        EXPECT_EQ(form->SpeedButton(31)->isEnabled(), allow);
        form->Tools.ShowBatchPointsMap();
        EXPECT_EQ(form22->CheckBox4->isEnabled(), allow);
        EXPECT_EQ(form22->rsGraphicEdit20->Text().isEmpty(), !allow);
        EXPECT_EQ(form22->rsGraphicEdit3->Text().isEmpty(), !allow);
        form22->close();
    }
}

// "prostorová analýza vypočtených bodů": a large set is analysed under the
// green note, which is gone before the figures' window comes; a small set
// brings no note.
TEST_F(SharedFlagsTest, LargeSetsAreAnalysedUnderTheWaitNote)
{
    std::vector<std::string> steps;
    form->Tools.ShowWaitWindow = [&](const std::string& text, unsigned rgb) {
        steps.push_back(FormatInC("note %s %06x", text.c_str(), rgb));
    };
    form->Tools.HideWaitWindow = [&] { steps.push_back("note hidden"); };
    form->Tools.ShowSpatialAnalysis = [&](const std::function<void()>& analysed) {
        steps.push_back("analysis");
        analysed();
        steps.push_back(QApplication::overrideCursor() ? "figures under the hourglass" : "figures");
    };
    const struct {
        int count;
        std::vector<std::string> steps;
    } cases[] = {
        {320, {"note Probíhá prostorová analýza 008000", "analysis", "note hidden", "figures"}},
        {4, {"analysis", "figures"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        RunBatch(c.count);
        steps.clear();
        ASSERT_TRUE(form->SpeedButton(31)->isEnabled());
        form->SpeedButton(31)->click();
        EXPECT_EQ(steps, c.steps);
    }
}

// "zobrazit body vypočtené ze souboru" in the identical points' view and in
// the local-parameter window: each of the four writers has the last word.
TEST_F(SharedFlagsTest, FilePointsButtonsFollowTheLastWriter)
{
    const struct {
        const char* name;
        std::function<void()> act;
        bool enabled;
    } steps[] = {
        {"a batch run that kept points", [this] { RunBatch(4); }, true},
        {"the main window hands its point over", [this] { OpenParamWindow(); }, false},
        {"the main window's relevant-point button",
         [this] { form->Tools.SelectRelevantIdentPoints(); }, true},
        {"a batch run refused at its start",
         [this] {
             form->Edit29->clear();
             batchRun.BatchInputFile.clear();
             form->Button5Click();
         },
         false},
        {"the map's relevant-point button over the batch points",
         [this] {
             form->Tools.ShowBatchPointsMap();
             form22->SpeedButton(10)->click();
         },
         true},
        {"the main window hands its point over again", [this] { OpenParamWindow(); }, false},
        {"the map's relevant-point button over the single point",
         [this] {
             ShowPragueInMap();
             form22->SpeedButton(10)->click();
         },
         false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        form15->FormActivate();
        EXPECT_EQ(form15->SpeedButton11->isEnabled(), step.enabled);
        form15->Links.ShowIdenticalPointsMap();
        EXPECT_EQ(form22->SpeedButton(11)->isEnabled(), step.enabled);
    }
}

// The list handed to the map, the local-parameter window closed and opened
// again over the same list: bringing the map forward offers the hand-over
// at once, without a zoom or a pan first.
TEST_F(SharedFlagsTest, MapActivationOffersTheHandOverAgain)
{
    OpenParamWindow();
    ASSERT_EQ(identList.IdentPointList.size(), 2u);
    form15->SpeedButton9Click();
    ASSERT_TRUE(form22->SpeedButton(9)->isEnabled());
    form15->close();
    EXPECT_FALSE(form22->SpeedButton(9)->isEnabled());
    OpenParamWindow(true);
    ASSERT_FALSE(identList.IdentListChanged);
    ActivateMap();
    EXPECT_TRUE(form22->SpeedButton(9)->isEnabled());
}

// The entry of the identical points empties the hull figures that the
// computed points left in the read-outs.
TEST_F(SharedFlagsTest, IdenticalPointsShowNoHullFigures)
{
    RunBatch(4);
    form->Tools.ShowBatchPointsMap();
    ASSERT_FALSE(form22->rsGraphicEdit20->Text().isEmpty());
    OpenParamWindow();
    form15->SpeedButton9Click();
    EXPECT_EQ(form22->windowTitle(), Q(u"Zobrazení identických bodů"));
    EXPECT_TRUE(form22->rsGraphicEdit20->Text().isEmpty());
    EXPECT_TRUE(form22->rsGraphicEdit3->Text().isEmpty());
}

// The buttons back to the map: on while it is active, off in the main
// window, the local-parameter window and the 3D view once it has closed,
// and the local-parameter window's activation does not bring its own back.
TEST_F(SharedFlagsTest, ButtonsBackToTheMapGoOffWhenItCloses)
{
    OpenParamWindow();
    ShowPragueInMap();
    ActivateMap();
    form47->SpeedButton27->setEnabled(true);  // as a 3D view from this map leaves it
    const QToolButton* back[] = {form->SpeedButton(27), form15->SpeedButton27, form47->SpeedButton27};
    for (const QToolButton* b : back)
        EXPECT_TRUE(b->isEnabled()) << b->toolTip().toStdString();
    form22->close();
    form15->FormActivate();
    for (const QToolButton* b : back)
        EXPECT_FALSE(b->isEnabled()) << b->toolTip().toStdString();
}

// Four points round Prague in a small square; five in a large one, the
// first in its middle, so that the hull of one set is no hull of the other.
constexpr const char* kSmallSquare = "ZEMETRAX 1\nA1;50.05;14.40;300\nA2;50.05;14.41;300\n"
                                     "A3;50.06;14.41;300\nA4;50.06;14.40;300\n";
constexpr const char* kLargeSquare = "ZEMETRAX 1\nB0;50.08;14.45;300\nB1;50.04;14.38;300\nB2;50.04;14.52;300\n"
                                     "B3;50.12;14.52;300\nB4;50.12;14.38;300\n";

// A new run's points handed to the open map by the main window's
// "výběr relevantních identických bodů" get their own hull figures and
// "plocha", also when the map redrew the points before them after the run.
TEST_F(SharedFlagsTest, PointsHandedToTheOpenMapGetTheirOwnHull)
{
    platform.messageBox.answers = {0};  // "Výpočet dokončen"
    RunFile("b.zmx", kLargeSquare);
    form->Tools.ShowBatchPointsMap();
    const QString areaOfB = form22->rsGraphicEdit20->Text();
    const QString perimeterOfB = form22->rsGraphicEdit3->Text();
    form22->close();
    for (const bool redrawnBetween : {false, true}) {
        SCOPED_TRACE(redrawnBetween ? "the map redrawn after the run" : "straight after the run");
        platform.messageBox.answers = {0};
        RunFile("a.zmx", kSmallSquare);
        form->Tools.ShowBatchPointsMap();
        ASSERT_NE(form22->rsGraphicEdit20->Text(), areaOfB);
        if (!mapState.ShowHullArea)
            form22->CheckBox4->click();  // "plocha"
        platform.messageBox.answers = {0};
        RunFile("b.zmx", kLargeSquare);
        if (redrawnBetween) {
            ASSERT_TRUE(form22->SpeedButton(2)->isEnabled());
            form22->SpeedButton(2)->click();  // zoom out over the small square still shown
        }
        ASSERT_TRUE(form->SpeedButton(29)->isEnabled());
        form->SpeedButton(29)->click();
        EXPECT_EQ(form22->windowTitle(), Q(u"Zobrazení bodů ze souboru b.zmx"));
        ASSERT_TRUE(form22->SpeedButton(1)->isEnabled());
        form22->SpeedButton(1)->click();
        EXPECT_EQ(form22->rsGraphicEdit20->Text(), areaOfB);
        EXPECT_EQ(form22->rsGraphicEdit3->Text(), perimeterOfB);
        std::vector<ScreenPoint> pixels;
        for (const TransMapPoint& p : transPoints.TransComputedPoints)
            pixels.push_back(p.Screen);
        ASSERT_EQ(pixels.size(), 5u);
        bool recompute = false;  // the vertices the redraw drew with
        EXPECT_EQ(ScreenHullPolygon(computedHull, pixels, recompute), FreshScreenHull(pixels));
        form22->close();
    }
}

// What the computed points' view shows: caption, picture, hull figures and
// home view.
struct ComputedViewShown {
    QString caption;
    QImage picture;
    QString area, perimeter;
    int homeZoom = 0;
    long double homeX = 0.0L, homeY = 0.0L;
    bool operator==(const ComputedViewShown&) const = default;
};

void PrintTo(const ComputedViewShown& s, std::ostream* os)
{
    *os << s.caption.toStdString() << ", " << s.area.toStdString() << " km2, " << s.perimeter.toStdString()
        << " km, home zoom " << s.homeZoom << " at " << static_cast<double>(s.homeX) << ", "
        << static_cast<double>(s.homeY) << ", picture " << s.picture.width() << "x" << s.picture.height();
}

ComputedViewShown ShownIn(const TForm22& map)
{
    const ViewGeometry& view = mapState.ComputedView;
    return {map.windowTitle(), map.Image2->Picture, map.rsGraphicEdit20->Text(), map.rsGraphicEdit3->Text(),
            view.HomeZoom, view.HomeCentreX, view.HomeCentreY};
}

// A run with the map open leaves the map its points and their file's name,
// whichever way the user comes back to them; "výběr relevantních
// identických bodů" hands the new points over and the map shows them, at
// once or at the switch back from the identical points, as "Mapa" would,
// under their file's name.
TEST_F(SharedFlagsTest, CaptionNamesTheFileOfThePointsShown)
{
    environment.OnlineAvailable = true;  // "Mapa" and "mapa" want the base map
    platform.messageBox.answers = {0};  // "Výpočet dokončen"
    RunFile("b.zmx", kLargeSquare);
    form->SpeedButton(24)->click();  // "Mapa"
    const ComputedViewShown b = ShownIn(*form22);
    ASSERT_EQ(b.caption, Q(u"Zobrazení bodů ze souboru b.zmx"));
    form22->close();
    platform.messageBox.answers = {0};
    RunFile("a.zmx", kSmallSquare);
    form->SpeedButton(24)->click();
    const ComputedViewShown a = ShownIn(*form22);
    ASSERT_EQ(a.caption, Q(u"Zobrazení bodů ze souboru a.zmx"));
    ASSERT_NE(a.picture, b.picture);
    ASSERT_NE(a.area, b.area);
    ASSERT_NE(a.homeZoom, b.homeZoom);

    platform.messageBox.answers = {0};
    RunFile("b.zmx", kLargeSquare);
    ASSERT_TRUE(mapState.MapViewOpen);
    OpenParamWindow();
    ASSERT_TRUE(form15->SpeedButton9->isEnabled());
    form15->SpeedButton9->click();  // "mapa": the identical points
    ASSERT_EQ(form22->windowTitle(), Q(u"Zobrazení identických bodů"));
    const struct {
        const char* name;
        QRadioButton* button;
    } ways[] = {{"the local-parameter window's map, then vypočtené body", form22->RadioButton2},
                {"identické body", form22->RadioButton1},
                {"vypočtené body", form22->RadioButton2}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(way.button->isEnabled());
        QTest::mouseClick(way.button, Qt::LeftButton);
        if (way.button == form22->RadioButton2) {
            EXPECT_EQ(ShownIn(*form22), a);
        }
    }

    ASSERT_TRUE(form->SpeedButton(29)->isEnabled());
    form->SpeedButton(29)->click();  // "výběr relevantních identických bodů"
    const ComputedViewShown handedOver = ShownIn(*form22);
    EXPECT_EQ(handedOver.caption, b.caption);
    EXPECT_TRUE(handedOver.picture == b.picture) << "the picture is not the one \"Mapa\" draws";
    EXPECT_EQ(handedOver.area, b.area);
    EXPECT_EQ(handedOver.perimeter, b.perimeter);
    EXPECT_EQ(handedOver.homeZoom, b.homeZoom);
    EXPECT_EQ(handedOver.homeX, b.homeX);
    EXPECT_EQ(handedOver.homeY, b.homeY);

    // Handed over while the map shows the identical points: the switch back
    // shows the new points over a background fetched for their area.
    platform.messageBox.answers = {0};
    RunFile("a.zmx", kSmallSquare);
    form15->SpeedButton9->click();
    ASSERT_EQ(form22->windowTitle(), Q(u"Zobrazení identických bodů"));
    form->SpeedButton(29)->click();
    const int fetched = fetches;
    QTest::mouseClick(form22->RadioButton2, Qt::LeftButton);
    EXPECT_EQ(ShownIn(*form22), a);
    EXPECT_GT(fetches, fetched);
}

// A run stopped before its reader leaves the last run's points in place, and
// the map goes on naming the file they came from.
TEST_F(SharedFlagsTest, RunStoppedBeforeItsReaderKeepsTheCaptionOfTheKeptPoints)
{
    conversionParams.OutputFormat = kFormatJtskLine;
    ConfirmConversionParams(conversionParams);
    form->ConversionParamsConfirmed();
    platform.fileDialog.answers = {dir.file("vystup.txt")};
    form->SpeedButton16Click();
    platform.messageBox.answers = {0};  // "Výpočet dokončen"
    RunFile("prvni.zmx", kSmallSquare);
    ASSERT_EQ(computedPoints.ComputedPointCount, 4);
    const QString caption = Q(u"Zobrazení bodů ze souboru prvni.zmx");
    form->Tools.ShowBatchPointsMap();
    ASSERT_EQ(form22->windowTitle(), caption);
    const struct {
        const char* name;
        std::string zmx;
        std::vector<int> answers;
    } stops[] = {
        {"Storno at the overwrite question", kLargeSquare, {2}},
        {"an input its reader refuses", "ZEMETRAX 4\nB1;50.04;14.38;300\n", {0, 0}},  // "Přepsat", the refusal
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.name);
        platform.messageBox.answers = stop.answers;
        RunFile("druhy.zmx", stop.zmx);
        EXPECT_EQ(computedPoints.ComputedPointCount, 4);
        form->Tools.ShowBatchPointsMap();
        EXPECT_EQ(form22->windowTitle(), caption);
    }
}

} // namespace
} // namespace zx::test
