#include "terrain/web_heights.h"

#include "core/service_catalogue.h"
#include "core/settings.h"
#include "core/temp_map.h"
#include "core/web_access.h"
#include "terrain/contour_analysis.h"
#include "tests/support/fake_platform.h"
#include "tests/support/http_stand_in.h"
#include "tests/support/state_reset.h"
#include "tests/support/temp_dir.h"
#include "tests/terrain/web_services_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zx {
namespace {

using test::StandInAnswer;
using test::StandInQuery;

using WebHeightsTest = test::TerrainWebTest<>;

const char* const kIdentifyPath = "/arcgis/rest/services/dmr4g/ImageServer/identify";

std::string IdentifyAnswer(const std::string& value, const std::string& lineEnd)
{
    return "{" + lineEnd + " \"objectId\" : 0," + lineEnd + " \"name\" : \"Pixel\"," + lineEnd + " \"value\" : \"" +
           value + "\"," + lineEnd + " \"location\" : {\"x\" : -744120.5, \"y\" : -1043210.25}" + lineEnd + "}" +
           lineEnd;
}

TEST_F(WebHeightsTest, Dmr4gValueIsReadFromTheWholeAnswer)
{
    const struct {
        std::string answer, text;
        long double height;
    } cases[] = {
        {IdentifyAnswer("285.5", "\n"), "285.5", 285.5L},
        {IdentifyAnswer("285,5", "\n"), "285.5", 285.5L},  // decimal comma
        {IdentifyAnswer("412.73", "\r\n"), "412.73", 412.73L},  // CR LF: the value stands on a later line
        {IdentifyAnswer("NoData", "\n"), "0", 0.0L},
        {IdentifyAnswer("n/a", "\n"), "0", 0.0L},  // not a number
        {"{\"error\":{\"code\":400,\"message\":\"Unable to complete operation.\"}}", "0", 0.0L},
        {"<html><body>Service unavailable</body></html>", "0", 0.0L},
        {"{\"value\": 285.5}", "0", 0.0L},  // the service writes the value as a text
    };
    for (const auto& c : cases) {
        server.Serve(kIdentifyPath, c.answer);
        long double height = -1.0L;
        std::string text;
        bool ok = false;
        GetDmr4gHeight(height, text, ok, 1043210.25L, 744120.5L);
        EXPECT_TRUE(ok);
        EXPECT_EQ(text, c.text) << c.answer;
        EXPECT_NEAR(height, c.height, 1e-12L) << c.answer;
    }
    const auto requests = server.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().target,
              std::string(kIdentifyPath) +
                  "?geometry=-744120.500,-1043210.250&geometryType=esriGeometryPoint&mosaicRule=&renderingRule="
                  "&pixelSize=5,5&time=&returnGeometry=true&returnCatalogItems=false&f=pjson");
    EXPECT_TRUE(std::filesystem::exists(TempMapFile(kDmr4gAnswerFile)));
}

TEST_F(WebHeightsTest, FailedDmr4gRequestGivesZeroAndNotOk)
{
    serviceCatalogue.CuzkArcGisRest = "http://127.0.0.1:1";
    long double height = -1.0L;
    std::string text;
    bool ok = true;
    GetDmr4gHeight(height, text, ok, 1043210.0L, 744120.0L);
    EXPECT_FALSE(ok);
    EXPECT_EQ(text, "0");
    EXPECT_EQ(height, 0.0L);
}

// An answer with an HTTP error status is the service's error page: no
// height is taken from it, however much it holds one, and the caller learns
// the status to say why the height could not be determined.
TEST_F(WebHeightsTest, ErrorAnswersGiveNoHeightEvenWhenTheyHoldOne)
{
    const auto error = [](int status, std::string body) {
        StandInAnswer answer;
        answer.status = status;
        answer.body = std::move(body);
        return answer;
    };
    server.Serve(kIdentifyPath, error(500, IdentifyAnswer("285.5", "\n")));
    server.Serve("/cgi-bin/davka", error(500, "<table><tr><td>V\xc3\xbd\xc5\xa1ka [m]</td><td>352.41</td></tr></table>"));
    server.Serve("/WMS_ZABAGED_PUB/service.svc/get", error(404, "<r><Field name=\"VYSKA\">415.5</Field></r>"));

    long double height = -1.0L;
    std::string text;
    bool ok = true;
    WebOutcome outcome;
    GetDmr4gHeight(height, text, ok, 1043210.0L, 744120.0L, &outcome);
    EXPECT_FALSE(ok);
    EXPECT_EQ(text, "0");
    EXPECT_EQ(height, 0.0L);
    EXPECT_EQ(WebFailureText(outcome), "služba odpověděla chybou HTTP 500");
    GetDmr4gHeight(height, text, ok, 1043210.0L, 744120.0L);  // without an outcome asked for
    EXPECT_FALSE(ok);
    EXPECT_EQ(text, "0");

    height = -1.0L;
    outcome = {};
    GetIzgardHeight(height, text, 1043210.0L, 744120.0L, &outcome);
    EXPECT_EQ(text, "0");
    EXPECT_EQ(height, 0.0L);
    EXPECT_EQ(WebFailureText(outcome), "služba odpověděla chybou HTTP 500");

    height = -1.0L;
    outcome = {};
    bool aborted = true;
    QueryZabagedContour(height, aborted, 744120.0L, 1043210.0L, &outcome);
    EXPECT_FALSE(aborted);
    EXPECT_EQ(height, 0.0L);
    EXPECT_EQ(WebFailureText(outcome), "služba odpověděla chybou HTTP 404");
    QueryZabagedContour(height, aborted, 744120.0L, 1043210.0L);
    EXPECT_EQ(height, 0.0L);
}

TEST_F(WebHeightsTest, IzgardValueRunsUpToTheNextTag)
{
    const std::string head = "<table><tr><td>V\xc3\xbd\xc5\xa1ka [m]</td><td>";  // UTF-8 "Výška"
    const struct {
        std::string answer, text;
    } cases[] = {
        {head + "352.41</td></tr></table>", "352.41"},
        {head + "1602.255</td></tr></table>", "1602.255"},  // longer than seven characters: whole
        {head + "98</td></tr></table>", "98"},
        {head + "none</td></tr></table>", "0"},
        {head + "chyba</td></tr></table>", "0"},  // not a number
        {"<p>Bod mimo</p>", "0"},
        {"<p>\r" + head + "352.41</td>", "0"},  // the value is not on the first line
    };
    for (const auto& c : cases) {
        server.Serve("/cgi-bin/davka", c.answer);
        long double height = -1.0L;
        std::string text;
        GetIzgardHeight(height, text, 1043210.0L, 744120.0L);
        EXPECT_EQ(text, c.text) << c.answer;
        EXPECT_NEAR(height, c.text == "0" ? 0.0L : std::stold(c.text), 1e-12L);
    }
    const std::string target = server.requests().back().target;
    EXPECT_EQ(target.rfind("/cgi-bin/davka?type=0&fi=", 0), 0u) << target;
    EXPECT_NE(target.find("&la="), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(TempMapFile(kIzgardAnswerFile)));
}

// Contours of a field that rises 1 m every 7 m eastward (+Y), with contour
// lines at whole multiples of the spacing: a probe's 1 m square holds a
// contour when its Y is one of them.
struct ContourField {
    long double y0 = 744000.0L;   // contour of height base passes here
    long double spacingM = 35.0L;  // 5 probe steps
    long double base = 350.0L;
    long double rise = 5.0L;       // per spacing
    bool alongX = false;           // the contours run across X instead

    StandInAnswer Answer(const StandInQuery& q) const
    {
        const std::string bbox = q.Param("BBOX");
        const long double y = -std::stold(bbox.substr(0, bbox.find(',')));
        const long double x = -std::stold(bbox.substr(bbox.find(',') + 1));
        const long double along = alongX ? x - 1043000.0L : y - y0;
        const long double k = along / spacingM;
        StandInAnswer answer;
        answer.contentType = "text/xml";
        if (std::fabs(k - std::nearbyint(k)) > 1e-9L) {
            answer.body = "<?xml version=\"1.0\"?><FeatureInfoResponse/>";
            return answer;
        }
        answer.body = "<?xml version=\"1.0\"?><FeatureInfoResponse><FeatureInfo><Field name=\"VYSKA\">" +
                      std::to_string(static_cast<int>(base + rise * std::nearbyint(k))) +
                      "</Field></FeatureInfo></FeatureInfoResponse>";
        return answer;
    }
};

ContourProbe ProbeService(long double y, long double x)
{
    ContourProbe probe;
    QueryZabagedContour(probe.Height, probe.Aborted, y, x);
    return probe;
}

TEST_F(WebHeightsTest, ContourAnalysisAgainstTheServiceAnsweringPerBbox)
{
    ContourField field;
    server.Serve("/WMS_ZABAGED_PUB/service.svc/get", [&field](const StandInQuery& q) { return field.Answer(q); });

    // Between the contours 355 (28 m toward +Y) and 350 (7 m toward −Y); along
    // X the probes run to their limit without a contour: 351 m along Y, ±1.
    ElevationQueryPoint& point = elevationQuery.Point;
    ContourAnalysisResult result = AnalyseContourHeight(point, 744007.0L, 1043000.5L, false, ProbeService);
    EXPECT_FALSE(result.Aborted);
    EXPECT_NEAR(result.Height, 351.0L, 1e-12L);
    EXPECT_EQ(result.UncertaintyClass, 1);
    EXPECT_EQ(server.requests().size(), 1u + 4 + 1 + 2 * kContourProbeLimit);

    result = AnalyseContourHeight(point, 744007.0L, 1043000.5L, true, ProbeService);
    EXPECT_FALSE(result.Aborted);
    EXPECT_EQ(result.Height, 355.0L);  // approximate: the first contour met (+Y)
    EXPECT_EQ(result.UncertaintyClass, 1);

    result = AnalyseContourHeight(point, 744000.0L, 1043000.5L, false, ProbeService);
    EXPECT_TRUE(result.AtPoint);
    EXPECT_EQ(result.Height, 350.0L);
    EXPECT_EQ(result.UncertaintyClass, 0);

    const std::string target = server.requests().back().target;
    EXPECT_EQ(target, "/WMS_ZABAGED_PUB/service.svc/get?BBOX=-744000.0,-1043000.5,-743999.0,-1042999.5&WIDTH=2"
                      "&HEIGHT=2&CRS=EPSG:102067&QUERY_LAYERS=Vyskopis-vrstevnice&I=1&J=1&version=1.3.0"
                      "&service=WMS&INFO_FORMAT=text/xml&request=GetFeatureInfo&styles=");
}

// One probe answered with an error finds no contour there and the analysis
// goes on to the contour beyond it; a service out of reach ends it at its
// first probe.
TEST_F(WebHeightsTest, ContourProbeAnsweredWithAnErrorIsNoContour)
{
    const long double y0 = 744000.0L, x0 = 1043000.0L;
    server.Serve("/WMS_ZABAGED_PUB/service.svc/get", [&](const StandInQuery& q) {
        const std::string bbox = q.Param("BBOX");
        const long double y = -std::stold(bbox.substr(0, bbox.find(',')));
        StandInAnswer answer;
        if (y == y0 || y == y0 + 7.0L) {
            answer.status = 503;
            answer.body = "<html>Service Unavailable</html>";
        } else {
            answer.body = y == y0 + 14.0L ? "<r><Field name=\"VYSKA\">352</Field></r>" : "<r/>";
        }
        return answer;
    });
    ContourAnalysisResult result = AnalyseContourHeight(elevationQuery.Point, y0, x0, true, ProbeZabagedContour);
    EXPECT_EQ(result.Height, 352.0L);
    EXPECT_EQ(result.UncertaintyClass, 2);
    EXPECT_EQ(result.Failure, "");
    EXPECT_EQ(server.requests().size(), 3u);

    int closedPort = 0;
    {
        test::HttpStandIn gone;
        closedPort = gone.port();
    }
    serviceCatalogue.ZabagedWms = "http://127.0.0.1:" + std::to_string(closedPort);
    result = AnalyseContourHeight(elevationQuery.Point, y0, x0, false, ProbeZabagedContour);
    EXPECT_EQ(result.Height, 0.0L);
    EXPECT_FALSE(result.Aborted);
    EXPECT_EQ(result.Failure, "služba není dostupná (bez spojení)");
    EXPECT_EQ(elevationQuery.Point.Ends[kPlusY].Y, 0.0L);  // no direction was walked
}

TEST_F(WebHeightsTest, ContourAnswersThatAreNoHeight)
{
    const char* answers[] = {
        "",
        "<FeatureInfoResponse/>",
        "<FeatureInfoResponse><Field name=\"VYSKA\">nic</Field></FeatureInfoResponse>",
        "<FeatureInfoResponse><Field name=\"VYSKA\"></Field></FeatureInfoResponse>",
        "<FeatureInfoResponse><Field name=\"VYSKA\">350",  // cut short
        "\"VYSKA\">350<",
    };
    for (const char* answer : answers) {
        long double height = -1.0L;
        EXPECT_FALSE(ReadZabagedContourAnswer(answer, height)) << answer;
        EXPECT_EQ(height, 0.0L);
    }
    long double height = 0.0L;
    EXPECT_TRUE(ReadZabagedContourAnswer(
        "<r><Field name=\"ID\">7</Field><Field name=\"VYSKA\"> 415.5 </Field></r>", height));
    EXPECT_EQ(height, 415.5L);
}

TEST_F(WebHeightsTest, StopButtonDuringAProbeEndsTheAnalysis)
{
    server.Serve("/WMS_ZABAGED_PUB/service.svc/get",
                 StandInAnswer{200, std::string(4000, ' '), "text/xml", {}, StandInAnswer::Delivery::Drip, 100, 5});
    test::FakePlatform platform;
    platform.eventPump.onPass = [] { flags.DownloadAbort = true; };
    const ContourAnalysisResult result =
        AnalyseContourHeight(elevationQuery.Point, 744000.0L, 1043000.0L, false, ProbeService);
    EXPECT_TRUE(result.Aborted);
}

// With another abortable GET in progress nothing can be asked: the height
// queries that need one stop as a stop would end them, and neither the
// contour analysis nor a 3D sample reports a service that failed.
TEST_F(WebHeightsTest, HeightsThatCannotBeAskedForEndWithoutAFailure)
{
    server.Serve("/WMS_ZABAGED_PUB/service.svc/get", "<r/>");
    server.Serve(kIdentifyPath, "{\"value\" : \"312.5\"}");
    webAccess.AbortableGetBusy = true;
    const ContourAnalysisResult contour =
        AnalyseContourHeight(elevationQuery.Point, 744000.0L, 1043000.0L, false, ProbeZabagedContour);
    EXPECT_TRUE(contour.Aborted);
    EXPECT_EQ(contour.Failure, "");
    long double height = -1.0L;
    std::string text;
    bool ok = true, aborted = false;
    GetDmr4gHeightAbortable(height, text, ok, aborted, 1043210.0L, 744120.0L);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(aborted) << "a further attempt would be refused alike";
    EXPECT_EQ(text, "0");
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
} // namespace zx
