// A refined 3D view built from the map window while the height service is
// slow to answer: the build takes events during its waits, so the buttons of
// every window are heard then.  Another piece of work that would share its
// progress window, heights or web access must not start inside it.  The
// windows are wired as the program wires them.
#include "tests/maps_ui/map_window_fixture.h"

#include "app/view3d_install.h"
#include "core/service_catalogue.h"
#include "core/web_access.h"
#include "platform/text_qt.h"
#include "terrain/elevation_query.h"
#include "terrain/progress_state.h"
#include "terrain/terrain_grid_3d.h"
#include "terrain/ui/terrain_windows.h"
#include "terrain/view3d_settings.h"
#include "tests/support/http_stand_in.h"
#include "widgets/rs_graphic_controls.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <atomic>
#include <functional>

namespace zx::test {
namespace {

const char* const kIdentifyPath = "/arcgis/rest/services/dmr4g/ImageServer/identify";
const char* const kContourPath = "/WMS_ZABAGED_PUB/service.svc/get";
constexpr int kRefinedAnswer = 1;     // "Zpřesněné (DMR4g)" from zoom 11 up
constexpr int kDoNotSave = 1;         // "Ne" to "Uložit 3D profil do souboru?"
constexpr std::size_t kSamplesAtZoom16 = 21 * 16;

class OneTerrainWorkTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        ResetTerrainStates();
        environment.SrtmPresent = true;
        environment.OnlineAvailable = true;
        serviceCatalogue.CuzkArcGisRest = server.baseUrl();
        serviceCatalogue.ZabagedWms = server.baseUrl();
        terrain = std::make_unique<TerrainWindows>();
        terrain->Install();
        // The horizon window would wait for the user.
        terrain->form60.ShowModally = [] {};
        InstallView3D(*form, *form22, *form29, terrain->form47);
        // The waits take the real events, as the program's do.
        platform.eventPump.onPass = [] { QCoreApplication::processEvents(); };
        StandInAnswer height;
        height.body = "{\"value\" : \"412.5\"}";
        height.contentType = "application/json";
        server.Serve(kIdentifyPath, height);
        server.Serve(kContourPath, "<r/>");
        ShowPragueInMap();
        form22->ZoomStepClick(3);
    }
    void TearDown() override
    {
        server.Release();
        terrain.reset();
        ResetTerrainStates();
        MapWindowTest::TearDown();
    }
    static void ResetTerrainStates()
    {
        ResetStates(view3D, progress, elevationQuery, webAccess, serviceCatalogue, flags);
        view3DGrid = View3DGridState{};
    }

    std::size_t RequestsTo(const std::string& path) const
    {
        const auto requests = server.requests();
        return static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(), [&](const LoggedRequest& r) {
            return r.target.rfind(path, 0) == 0;
        }));
    }

    // "3D" → "Zpřesněné (DMR4g)" in the map window; once the first height is
    // awaited (the stand-in holds it), second runs among the events the
    // build takes, and the held answer is let go.
    void BuildRefinedWith(const std::function<void()>& second)
    {
        std::atomic<bool> held{false};
        server.Hold([](const StandInQuery& q) { return q.path == kIdentifyPath; }, [&held] { held = true; });
        QTimer during;
        during.setInterval(0);
        QObject::connect(&during, &QTimer::timeout, [&] {
            if (!held || !terrain->form61.isVisible())
                return;
            during.stop();
            second();
            progressShownAfter = terrain->form61.isVisible();
            requestsAfter = server.requests().size();
            server.Release();
        });
        during.start();
        platform.messageBox.answers = {kRefinedAnswer, kDoNotSave};
        QTest::mouseClick(form22->SpeedButton(23), Qt::LeftButton);
        secondRan = !during.isActive();
    }

    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& shown : platform.messageBox.shown)
            texts.push_back(shown.text);
        return texts;
    }

    HttpStandIn server;
    std::unique_ptr<TerrainWindows> terrain;
    bool secondRan = false, progressShownAfter = false;
    std::size_t requestsAfter = 0;
};

// "3D" → "Zpřesněné (DMR4g)" pressed again while the first refined build
// waits: no second build, no warning of an unavailable service and no
// fall-back to the local grid; the first build, under its one progress
// window, completes with its own heights and statistics.  (A refined build
// asks for at least 336 samples: some seconds under the sanitizers.)
TEST_F(OneTerrainWorkTest, SecondRefinedBuildDoesNotStartInsideTheFirst)
{
    BuildRefinedWith([this] {
        platform.messageBox.answers.insert(platform.messageBox.answers.begin(), kRefinedAnswer);
        QTest::mouseClick(form22->SpeedButton(23), Qt::LeftButton);
    });
    ASSERT_TRUE(secondRan);
    EXPECT_TRUE(progressShownAfter) << "the build's progress window was taken away";
    EXPECT_EQ(requestsAfter, 1u) << "a request of another build";
    EXPECT_EQ(server.requests().size(), kSamplesAtZoom16);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Metoda určení dat", "Uložit 3D profil do souboru?"}));
    const View3DGridState& g = view3DGrid;
    EXPECT_EQ(g.View3DZoom, 16);
    EXPECT_EQ(g.Terrain3DMinHeight, 412.5L);
    EXPECT_EQ(g.Terrain3DMidHeight, 412.5L);
    EXPECT_EQ(g.Terrain3DMaxHeight, 412.5L);
    EXPECT_EQ(g.Terrain3DGrid.At(0, 0), 412.5);
    EXPECT_EQ(g.Terrain3DGrid.At(417, 283), 412.5);
    EXPECT_TRUE(terrain->form47.isVisible());
    EXPECT_FALSE(terrain->form61.isVisible());
    EXPECT_FALSE(progress.WorkRunning);
}

// Any other work that would share the build's progress window, heights or
// web access, started from another window during the wait, does not start:
// nothing asked of the user, nothing sent, no failure told.  The build's
// "Storno" then ends it as before.
TEST_F(OneTerrainWorkTest, NoOtherTerrainWorkStartsDuringARefinedBuild)
{
    struct Case {
        const char* name;
        std::function<void()> second;
    };
    TForm40& form40 = terrain->form40;
    const Case cases[] = {
        {"the map window's local 3D profile",
         [this] {
             platform.messageBox.answers.insert(platform.messageBox.answers.begin(), 0);
             QTest::mouseClick(form22->SpeedButton(23), Qt::LeftButton, Qt::ShiftModifier);
         }},
        {"the main window's 3D", [this] { form->Tools.Show3DView(1045000.0L, 740000.0L); }},
        {"the horizon", [] { terrainEntries.ComputeHorizon(1, 1045000.0L, 740000.0L); }},
        {"the contour analysis",
         [&form40] {
             terrainEntries.ShowElevationAnalysis(1045000.0L, 740000.0L);
             form40.RadioButton2->click();
             QTest::mouseClick(form40.Button2, Qt::LeftButton);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform.messageBox.shown.clear();
        const std::size_t before = server.requests().size();
        BuildRefinedWith([this, &c] {
            c.second();
            QTest::mouseClick(terrain->form61.SpeedButton2, Qt::LeftButton);
        });
        ASSERT_TRUE(secondRan);
        EXPECT_TRUE(progressShownAfter) << "the build's progress window was taken away";
        EXPECT_EQ(server.requests().size(), before + 1) << "a request of another work";
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Metoda určení dat"});
        EXPECT_FALSE(terrain->form61.isVisible());
        EXPECT_FALSE(terrain->form47.isVisible());
        EXPECT_FALSE(progress.WorkRunning);
        EXPECT_EQ(view3DGrid.View3DLastBuild.Zoom, 0) << "a grid was built";
        EXPECT_FALSE(form40.Label4->isVisibleTo(&form40)) << QStringToCp1250(form40.Label4->text());
        EXPECT_TRUE(form40.Button2->isEnabled());
        form40.Button1Click();
    }
}

} // namespace
} // namespace zx::test
