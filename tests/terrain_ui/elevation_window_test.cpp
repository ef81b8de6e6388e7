#include "terrain/ui/elevation_window.h"

#include "core/service_catalogue.h"
#include "core/settings.h"
#include "core/web_access.h"
#include "platform/text_qt.h"
#include "terrain/elevation_query.h"
#include "terrain/terrain_entries.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_services.h"
#include "tests/support/http_stand_in.h"
#include "tests/support/state_reset.h"
#include "tests/support/temp_dir.h"
#include "tests/terrain/web_services_fixture.h"
#include "widgets/rs_graphic_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <vector>

namespace zx {
namespace {

using namespace Qt::StringLiterals;
using test::StandInAnswer;
using test::StandInQuery;

class ElevationWindowTest : public test::TerrainWebTest<terrainEntries> {
protected:
    test::FakePlatform platform;
};

// A contour of 352 m passes 14 m toward +Y of the point; none elsewhere.
StandInAnswer ContourAt(const StandInQuery& q, long double contourY, const char* height)
{
    const std::string bbox = q.Param("BBOX");
    const long double y = -std::stold(bbox.substr(0, bbox.find(',')));
    StandInAnswer answer;
    answer.body = y == contourY ? std::string("<r><Field name=\"VYSKA\">") + height + "</Field></r>" : "<r/>";
    return answer;
}

TEST_F(ElevationWindowTest, WithoutGridAndInternetTheHiddenServiceFindsNoHeight)
{
    serviceCatalogue.IzgardHeights = "http://127.0.0.1:1";
    TForm40 window;
    EXPECT_FALSE(window.RadioButton3->isChecked());
    EXPECT_FALSE(window.RadioButton4->isChecked());
    EXPECT_FALSE(window.RadioButton2->isChecked());
    EXPECT_FALSE(window.RadioButton3->isEnabled());
    EXPECT_TRUE(window.IzgardMethod);
    window.ShowForPoint(1043210.25L, 744120.5L);
    EXPECT_EQ(window.rsGraphicEdit2->Text(), u"744120.500"_s);
    EXPECT_EQ(window.rsGraphicEdit3->Text(), u"1043210.250"_s);
    EXPECT_EQ(window.rsGraphicEdit1->Text(), u"?"_s);
    window.Button2->click();
    // No answer is no height, never a height of 0 m; and the user learns why.
    EXPECT_EQ(window.rsGraphicEdit1->Text(), u"?"_s);
    EXPECT_EQ(window.Label4->text(), u"Nadmořskou výšku nelze určit:\nslužba není dostupná (bez spojení)"_s);
    EXPECT_TRUE(window.Label4->isVisibleTo(&window));
}

// The grey SRTM choice says which file it needs and where it belongs.
TEST_F(ElevationWindowTest, SrtmChoiceOffSaysWhichFileIsMissing)
{
    for (const bool present : {false, true}) {
        environment.SrtmPresent = present;
        environment.ProgramDir = "/opt/zemetrax/";
        TForm40 window;
        const std::string hint = QStringToCp1250(window.RadioButton3->toolTip());
        EXPECT_EQ(window.RadioButton3->isEnabled(), present);
        EXPECT_EQ(hint.find("chybí soubor výšek terénu srtm_cz.bin") != std::string::npos, !present) << hint;
        EXPECT_EQ(hint.find("do složky programu /opt/zemetrax/") != std::string::npos, !present) << hint;
    }
}

TEST_F(ElevationWindowTest, GridMethodIsChosenFirstAndShowsTwoDecimals)
{
    environment.SrtmPresent = true;
    environment.OnlineAvailable = true;
    test::FakeTerrain terrain;
    terrain.height = 352.456L;
    TForm40 window;
    EXPECT_TRUE(window.RadioButton3->isChecked());
    EXPECT_TRUE(window.SrtmMethod);
    EXPECT_FALSE(window.CheckBox1->isEnabled());
    window.ShowForPoint(1043210.0L, 744120.0L);
    window.Button2->click();
    EXPECT_EQ(window.rsGraphicEdit1->Text(), u"352.46"_s);
    ASSERT_EQ(terrain.calls.size(), 1u);
    EXPECT_TRUE(terrain.calls[0].byJtsk);
    EXPECT_EQ(terrain.calls[0].a, 1043210.0L);
}

TEST_F(ElevationWindowTest, TerrainModelServiceValueWithDecimalComma)
{
    environment.OnlineAvailable = true;
    server.Serve("/arcgis/rest/services/dmr4g/ImageServer/identify", "{\r\n \"value\" : \"285,5\"\r\n}\r\n");
    TForm40 window;
    EXPECT_TRUE(window.RadioButton4->isChecked());
    window.ShowForPoint(1043210.0L, 744120.0L);
    window.Button2->click();
    EXPECT_EQ(window.rsGraphicEdit1->Text(), u"285.5"_s);
    EXPECT_FALSE(window.Label4->isVisibleTo(&window));
}

// Offline, or "NoData" outside the model: the window says so instead of 0 m,
// and a later answer clears the remark.
TEST_F(ElevationWindowTest, TerrainModelWithoutHeightSaysSo)
{
    environment.OnlineAvailable = true;
    const std::string path = "/arcgis/rest/services/dmr4g/ImageServer/identify";
    server.Serve(path, "{\"value\" : \"NoData\"}");
    TForm40 window;
    window.ShowForPoint(1043210.0L, 744120.0L);
    window.Button2->click();
    EXPECT_EQ(window.rsGraphicEdit1->Text(), u"?"_s);
    EXPECT_TRUE(window.Label4->isVisibleTo(&window));
    server.Serve(path, "{\"value\" : \"301.25\"}");
    window.Button2->click();
    EXPECT_EQ(window.rsGraphicEdit1->Text(), u"301.25"_s);
    EXPECT_FALSE(window.Label4->isVisibleTo(&window));
    serviceCatalogue.CuzkArcGisRest = "http://127.0.0.1:1";
    window.Button2->click();
    EXPECT_EQ(window.rsGraphicEdit1->Text(), u"?"_s);
}

TEST_F(ElevationWindowTest, ApproximateContourAnalysisShowsTheClass)
{
    environment.OnlineAvailable = true;
    const char* height = "352";
    server.Serve("/WMS_ZABAGED_PUB/service.svc/get",
                 [&height](const StandInQuery& q) { return ContourAt(q, 744014.0L, height); });
    TForm40 window;
    window.show();
    window.RadioButton2->click();
    EXPECT_TRUE(window.CheckBox1->isEnabled());
    window.CheckBox1->setChecked(true);
    window.ShowForPoint(1043210.0L, 744000.0L);
    window.Button2->click();
    EXPECT_EQ(window.rsGraphicEdit1->Text(), u"352.0"_s);
    EXPECT_TRUE(window.rsGraphicEdit4->isVisibleTo(&window));
    EXPECT_EQ(window.rsGraphicEdit4->Text(), u"±2"_s);
    EXPECT_TRUE(window.Button2->isEnabled());
    EXPECT_TRUE(window.Button1->isEnabled());
    EXPECT_FALSE(window.SpeedButton1->isEnabled());
    EXPECT_FALSE(window.ProgressBar1->isVisibleTo(&window));

    height = "351";
    window.Button2->click();
    EXPECT_EQ(window.rsGraphicEdit4->Text(), u"±1"_s);

    height = "n/a";  // a contour whose height is no number counts as none
    window.CheckBox1->setChecked(false);
    server.Serve("/WMS_ZABAGED_PUB/service.svc/get", "<r/>");
    window.Button2->click();
    EXPECT_EQ(window.Label4->text(), u"Nadmořskou výšku nelze určit"_s);  // answered: no contour near
    EXPECT_EQ(window.rsGraphicEdit1->Text(), u"?"_s);
    EXPECT_TRUE(window.Button2->isEnabled());
}

// A probe answered with an error counts as no contour and the analysis goes
// on; a service that cannot be reached ends it at its first probe, and the
// window says so; the terrain-model service says which of the two it was.
TEST_F(ElevationWindowTest, FailingServicesAndWhatTheWindowSays)
{
    environment.OnlineAvailable = true;
    server.Serve("/WMS_ZABAGED_PUB/service.svc/get", [](const StandInQuery& q) {
        StandInAnswer answer = ContourAt(q, 744014.0L, "352");
        const std::string bbox = q.Param("BBOX");
        if (bbox.substr(0, bbox.find(',')) == "-744000.0") {  // the probe at the point itself
            answer.status = 503;
            answer.body = "<html>Service Unavailable</html>";
        }
        return answer;
    });
    StandInAnswer broken;
    broken.status = 500;
    broken.body = "{}";
    server.Serve("/arcgis/rest/services/dmr4g/ImageServer/identify", broken);
    TForm40 window;
    window.show();
    window.RadioButton2->click();
    window.CheckBox1->setChecked(true);
    window.ShowForPoint(1043210.0L, 744000.0L);
    window.Button2->click();
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(window.rsGraphicEdit1->Text(), u"352.0"_s);
    EXPECT_EQ(window.rsGraphicEdit4->Text(), u"±2"_s);
    EXPECT_FALSE(window.Label4->isVisibleTo(&window));
    EXPECT_TRUE(window.Button2->isEnabled());

    serviceCatalogue.ZabagedWms = "http://127.0.0.1:1";
    window.Button2->click();
    EXPECT_EQ(window.rsGraphicEdit1->Text(), u"?"_s);
    EXPECT_EQ(window.Label4->text(), u"Nadmořskou výšku nelze určit:\nslužba není dostupná (bez spojení)"_s);
    EXPECT_EQ(elevationQuery.Point.Ends[0].X, 0.0L);  // no direction was walked

    window.RadioButton4->click();
    window.Button2->click();
    EXPECT_EQ(window.rsGraphicEdit1->Text(), u"?"_s);
    EXPECT_EQ(window.Label4->text(), u"Nadmořskou výšku nelze určit:\nslužba odpověděla chybou HTTP 500"_s);
}

// An error answer that still holds a height is no height: each web method
// shows "?" and the status, never the value of the error page.
TEST_F(ElevationWindowTest, ErrorAnswersHoldingAHeightShowNoHeight)
{
    const auto error = [](std::string body) {
        StandInAnswer answer;
        answer.status = 500;
        answer.body = std::move(body);
        return answer;
    };
    server.Serve("/arcgis/rest/services/dmr4g/ImageServer/identify", error("{\"value\" : \"285.5\"}"));
    server.Serve("/cgi-bin/davka", error("<table><tr><td>V\xc3\xbd\xc5\xa1ka [m]</td><td>352.41</td></tr></table>"));
    server.Serve("/WMS_ZABAGED_PUB/service.svc/get", error("<r><Field name=\"VYSKA\">415.5</Field></r>"));
    const struct {
        const char* method;
        bool online;
        std::function<void(TForm40&)> choose;
    } cases[] = {
        {"IZGARD", false, [](TForm40&) {}},
        {"DMR4G", true, [](TForm40& w) { w.RadioButton4->click(); }},
        {"contours", true, [](TForm40& w) { w.RadioButton2->click(); }},
    };
    for (const auto& c : cases) {
        environment.OnlineAvailable = c.online;
        TForm40 window;
        c.choose(window);
        window.ShowForPoint(1043210.0L, 744120.0L);
        window.Button2->click();
        EXPECT_EQ(window.rsGraphicEdit1->Text(), u"?"_s) << c.method;
        EXPECT_EQ(window.Label4->text(), u"Nadmořskou výšku nelze určit:\nslužba odpověděla chybou HTTP 500"_s)
            << c.method;
    }
}

// The message and the progress bar of an analysis come and go; the window
// opened again for the next point has the layout it had the first time.
TEST_F(ElevationWindowTest, OpenedAgainAfterAnAnalysisTheWindowHasItsFirstLayout)
{
    environment.OnlineAvailable = true;
    serviceCatalogue.ZabagedWms = "http://127.0.0.1:1";
    TForm40 window;
    window.RadioButton2->click();
    window.ShowForPoint(1043210.0L, 744000.0L);
    QApplication::processEvents();
    const QSize first = window.size();
    const QRect firstField = window.rsGraphicEdit1->geometry();
    window.Button2->click();  // a two-line message under the fields
    QApplication::processEvents();
    window.Button1->click();
    window.ShowForPoint(1043300.0L, 744100.0L);
    QApplication::processEvents();
    EXPECT_FALSE(window.Label4->isVisibleTo(&window));
    EXPECT_EQ(window.size(), first);
    EXPECT_EQ(window.rsGraphicEdit1->geometry(), firstField);
}

TEST_F(ElevationWindowTest, StopButtonInterruptsTheAnalysisOnce)
{
    environment.OnlineAvailable = true;
    server.Serve("/WMS_ZABAGED_PUB/service.svc/get", "<r/>");
    TForm40 window;
    window.show();
    window.RadioButton2->click();
    window.ShowForPoint(1043210.0L, 744000.0L);
    int passes = 0;
    platform.eventPump.onPass = [&] {
        if (++passes == 3) {
            EXPECT_TRUE(window.SpeedButton1->isEnabled());
            EXPECT_FALSE(window.Button2->isEnabled());
            window.SpeedButton1->click();
            EXPECT_FALSE(window.SpeedButton1->isEnabled());  // no second press
        }
    };
    window.Button2->click();
    EXPECT_EQ(window.Label4->text(), u"Přerušeno"_s);
    EXPECT_TRUE(window.Label4->isVisibleTo(&window));
    EXPECT_TRUE(window.Button2->isEnabled());
    EXPECT_TRUE(window.Button1->isEnabled());
    EXPECT_FALSE(window.SpeedButton1->isEnabled());
}

// While the contour analysis of one point waits for the service, another
// point is handed over, as a map's click in its height mode or the main
// window's button hands it: the analysis is stopped, and the new point comes
// up undetermined, never beside the height found for the first one.
TEST_F(ElevationWindowTest, PointHandedOverDuringTheAnalysisStopsItAndComesUpAlone)
{
    environment.OnlineAvailable = true;
    server.Serve("/WMS_ZABAGED_PUB/service.svc/get", [](const StandInQuery& q) {
        const std::string bbox = q.Param("BBOX");
        StandInAnswer answer;
        answer.body = "<r/>";
        if (bbox.rfind("-727000.0,-1060000.0,", 0) == 0)
            answer.body = "<r><Field name=\"VYSKA\">310</Field></r>";
        else if (bbox.rfind("-700000.0,-1100000.0,", 0) == 0)
            answer.body = "<r><Field name=\"VYSKA\">295</Field></r>";
        return answer;
    });
    TForm40 window;
    terrainEntries.ShowElevationAnalysis = [&window](long double x, long double y) { window.ShowForPoint(x, y); };
    window.RadioButton2->click();
    terrainEntries.ShowElevationAnalysis(1060000.0L, 727000.0L);

    std::atomic<bool> held = false;
    server.Hold([](const StandInQuery&) { return true; }, [&held] { held = true; });
    bool handedOver = false;
    platform.eventPump.onPass = [&] {
        if (!held || handedOver)
            return;
        handedOver = true;
        terrainEntries.ShowElevationAnalysis(1100000.0L, 700000.0L);
        server.Release();
    };
    window.Button2->click();
    ASSERT_TRUE(handedOver);
    EXPECT_EQ(window.rsGraphicEdit2->Text(), u"700000.000"_s);
    EXPECT_EQ(window.rsGraphicEdit3->Text(), u"1100000.000"_s);
    EXPECT_EQ(window.rsGraphicEdit1->Text(), u"?"_s) << "the first point's height beside the second point";
    EXPECT_FALSE(window.Label4->isVisibleTo(&window));
    EXPECT_FALSE(window.ProgressBar1->isVisibleTo(&window));
    EXPECT_TRUE(window.Button2->isEnabled());
    EXPECT_TRUE(window.Button1->isEnabled());
    EXPECT_FALSE(window.SpeedButton1->isEnabled());
    EXPECT_EQ(server.requests().size(), 1u) << "the first point's analysis went on";

    // The new point is determined on request.
    platform.eventPump.onPass = {};
    window.Button2->click();
    EXPECT_EQ(window.rsGraphicEdit1->Text(), u"295.00"_s);
    EXPECT_EQ(window.rsGraphicEdit2->Text(), u"700000.000"_s);
}

// The radio buttons a Tab round (Shift+Tab with `back`) from `from` stops on.
std::vector<QWidget*> RadioStops(QWidget* from, bool back)
{
    std::vector<QWidget*> radios;
    from->setFocus();
    for (int k = 0; k < 20; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* stop = QApplication::focusWidget();
        if (stop == from)
            break;
        if (qobject_cast<QRadioButton*>(stop))
            radios.push_back(stop);
    }
    return radios;
}

// The window was built before the connection was confirmed by hand, without
// the grid: at the next point the web methods are open to the keyboard, one
// of them shows as chosen, and "Určit" asks that one, never the hidden service.
TEST_F(ElevationWindowTest, ConnectionConfirmedLaterOpensTheWebMethodsToTheKeyboard)
{
    const std::string heightPage = "<table><tr><td>V\xc3\xbd\xc5\xa1ka [m]</td><td>352.41</td></tr></table>";
    server.Serve("/cgi-bin/davka", heightPage);
    server.Serve("/arcgis/rest/services/dmr4g/ImageServer/identify", "{\"value\" : \"301.25\"}");
    TForm40 window;
    environment.OnlineAvailable = true;  // Ctrl+I in the main window
    window.ShowForPoint(1043210.0L, 744120.0L);
    QApplication::setActiveWindow(&window);

    EXPECT_TRUE(window.RadioButton4->isChecked());
    EXPECT_EQ(RadioStops(window.Button2, false), std::vector<QWidget*>{window.RadioButton4});
    EXPECT_EQ(RadioStops(window.Button2, true), std::vector<QWidget*>{window.RadioButton4});
    window.Button2->setFocus();
    QTest::keyClick(window.Button2, Qt::Key_Space);
    EXPECT_EQ(window.rsGraphicEdit1->Text(), u"301.25"_s);
    for (const test::LoggedRequest& request : server.requests())
        EXPECT_EQ(request.target.find("/cgi-bin/davka"), std::string::npos) << "the hidden service was asked";

    // The arrows choose among the methods open; the contours bring their check box.
    window.RadioButton4->setFocus();
    QTest::keyClick(window.RadioButton4, Qt::Key_Down);
    EXPECT_TRUE(window.RadioButton2->isChecked());
    EXPECT_TRUE(window.ContourMethod);
    EXPECT_TRUE(window.CheckBox1->isEnabled());
    EXPECT_EQ(RadioStops(window.Button2, false), std::vector<QWidget*>{window.RadioButton2});
    window.RadioButton2->setFocus();
    QTest::keyClick(window.RadioButton2, Qt::Key_Down);  // past the hidden one: nowhere
    EXPECT_TRUE(window.RadioButton2->isChecked());
    EXPECT_FALSE(window.RadioButton1->isChecked());
    QTest::keyClick(window.RadioButton2, Qt::Key_Up);
    EXPECT_TRUE(window.Dmr4gMethod);

    // The choice stays for the next point.
    window.Button1->click();
    window.ShowForPoint(1050000.0L, 750000.0L);
    EXPECT_TRUE(window.RadioButton4->isChecked());
}

TEST_F(ElevationWindowTest, CloseEndsTheMapModesAndAsksForAFreshPointNextTime)
{
    TForm40 window;
    int ended = 0;
    terrainEntries.EndMapElevationModes = [&ended] { ++ended; };
    window.ShowForPoint(1043210.0L, 744120.0L);
    EXPECT_TRUE(elevationQuery.ElevAnalysisReady);
    window.rsGraphicEdit1->SetText(u"412.00"_s);
    window.Button1->click();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(elevationQuery.ElevAnalysisReady);
    EXPECT_FALSE(window.isVisible());
    window.ShowForPoint(1050000.0L, 750000.0L);
    EXPECT_EQ(window.rsGraphicEdit1->Text(), u"?"_s);
    EXPECT_EQ(window.rsGraphicEdit2->Text(), u"750000.000"_s);
}

} // namespace
} // namespace zx
