// The point-field check against the loopback stand-in of the national service.

#include "core/service_catalogue.h"
#include "core/settings.h"
#include "core/web_access.h"
#include "localparams/point_field_check.h"
#include "tests/support/fake_platform.h"
#include "tests/support/http_stand_in.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

using test::StandInAnswer;

// The service path the request URL is built on, and where the local server answers.
constexpr const char* kPath = "/WMS_BODPOLE/WMService.aspx";

// Wraps a page address in a feature-info response, inside the FIELDS element named
// GEODETICKE_UDAJE, which is the element the address is taken from.
std::string Answer(const std::string& page)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FeatureInfoResponse>\n"
           "<FIELDS CISLO_BODU=\"0123\" Name=\"GEODETICKE_UDAJE\">" + page + "</FIELDS>\n</FeatureInfoResponse>\n";
}

TEST(PointFieldCheck, RequestIsTheOneMetreBoxAtThePoint)
{
    // The box comes from the negated coordinates rounded to one decimal, -742100.3 and -1041000.0,
    // with the other corner one metre further at -742099.3 and -1040999.0. The query asks about
    // pixel 1, 1 of a 2 by 2 image.
    EXPECT_EQ(PointFieldRequestUrl("http://host", 742100.26L, 1041000.04L),
              "http://host/WMS_BODPOLE/WMService.aspx?BBOX=-742100.3,-1041000.0,-742099.3,-1040999.0"
              "&WIDTH=2&HEIGHT=2&CRS=EPSG:102067&QUERY_LAYERS=BP_POPIS_ZPBP_ETRS_ZRUS,BP_PRIDRUZ_RTK,"
              "BP_PRIDRUZ_ETRS,BP_ZHB_RTK,BP_ZHB_ETRS,BP_ZHB,BP_ZPBP_ETRS_ZRUS,BP_TB_RTK,BP_TB_ETRS"
              "&I=1&J=1&version=1.3.0&service=WMS&INFO_FORMAT=text/xml&request=GetFeatureInfo&styles=");
}

TEST(PointFieldCheck, PageTakenFromTheAnswer)
{
    // XML entities such as &amp; are decoded in the address.
    EXPECT_EQ(PointFieldPageFromAnswer(Answer("http://x/a.aspx?b=1&amp;c=2")), "http://x/a.aspx?b=1&c=2");
    // The last marked text wins; UTF-8 becomes Windows-1250.
    EXPECT_EQ(PointFieldPageFromAnswer(Answer("http://x/1") + Answer("http://x/\xC5\x98\xC3\xADp")), "http://x/Říp");
    // An answer without the element, or an empty answer, gives an empty address.
    EXPECT_EQ(PointFieldPageFromAnswer("<FeatureInfoResponse/>"), "");
    EXPECT_EQ(PointFieldPageFromAnswer(""), "");
    // Found by the fuzz harness: an entity that hides a closing tag must not
    // carry the markup into the address handed to the browser.
    const std::string hidden = PointFieldPageFromAnswer(
        "<FIELDS Name=\"GEODETICKE_UDAJE\">https://example.invalid/bod?id=1<amp;/FIELDS>");
    EXPECT_EQ(hidden, "https://example.invalid/bod?id=1");

    // Only http and https addresses, in any letter case, pass. Other schemes, paths, spaces, line
    // breaks and the empty text are refused.
    for (const char* page : {"http://x", "HTTPS://x/y?z"})
        EXPECT_TRUE(IsWebAddress(page)) << page;
    for (const char* page : {"file:///etc/passwd", "C:\\Windows\\calc.exe", "javascript:alert(1)", "http://x y",
                             "http://x\r\nHost: y", "ftp://x", ""})
        EXPECT_FALSE(IsWebAddress(page)) << page;
}

class PointFieldStandInTest : public ::testing::Test {
protected:
    // Points the program folder at a temporary folder and the catalogue's WMS at the local server,
    // and allows five seconds of waiting.
    void SetUp() override
    {
        environment.ProgramDir = folder_.path().string();
        serviceCatalogue.PointFieldWms = server.baseUrl();
        webAccess.Limits.WaitTimeoutMs = 5000;
    }
    // Puts the three globals that SetUp changed back to their defaults for the next test.
    void TearDown() override
    {
        environment = Environment{};
        serviceCatalogue = ServiceCatalogue{};
        webAccess = WebAccess{};
    }
    test::HttpStandIn server;
    // Collects the URLs opened and the message boxes shown, which the tests then read.
    test::FakePlatform platform;

private:
    test::TempDir folder_;
};

TEST_F(PointFieldStandInTest, AnswersOfTheService)
{
    struct Case {
        const char* what;
        StandInAnswer answer;
        PointFieldResult result;
        std::vector<std::string> opened;
    };
    StandInAnswer point;
    point.body = Answer("http://dataz.cuzk.cz/bod?id=1&amp;typ=ZhB");
    StandInAnswer none;
    none.body = "<?xml version=\"1.0\"?>\n<FeatureInfoResponse/>\n";
    StandInAnswer error;
    error.status = 500;
    error.body = "Server Error";
    StandInAnswer errorPage;  // an error page is no answer, whatever it holds
    errorPage.status = 404;
    errorPage.body = Answer("http://dataz.cuzk.cz/bod?id=9");
    StandInAnswer dropped;
    dropped.delivery = StandInAnswer::Delivery::DropAtOnce;
    StandInAnswer hostile;
    hostile.body = Answer("cmd.exe /c del");
    // Of these answers, only the one with a page and no error status opens a page, and the opened
    // address has &amp; decoded.
    const Case cases[] = {
        {"a point", point, PointFieldResult::Opened, {"http://dataz.cuzk.cz/bod?id=1&typ=ZhB"}},
        {"no point", none, PointFieldResult::NoPoint, {}},
        {"HTTP error", error, PointFieldResult::ServiceError, {}},
        {"HTTP error with a page", errorPage, PointFieldResult::ServiceError, {}},
        {"dropped connection", dropped, PointFieldResult::ServiceUnavailable, {}},
        {"not a web page", hostile, PointFieldResult::NotAWebAddress, {}},
    };
    for (const Case& c : cases) {
        // Each case replaces the answer served at the path. The opened list is cleared so that
        // only this call's URLs are compared.
        server.Serve(kPath, c.answer);
        platform.urlOpener.opened.clear();
        const std::size_t before = server.requests().size();
        EXPECT_EQ(CheckPointField("742100.26", "1041000.04"), c.result) << c.what;
        EXPECT_EQ(platform.urlOpener.opened, c.opened) << c.what;
        EXPECT_EQ(server.requests().size(), before + 1) << c.what << ": asked once, never retried";
        // Every result other than Opened has a message to show.
        if (c.result != PointFieldResult::Opened) {
            EXPECT_FALSE(PointFieldMessage(c.result).empty());
        }
    }
    // The first request, from the first case, carries the same one-metre box as the URL built
    // directly.
    const std::string target = server.requests().front().target;
    EXPECT_EQ(target.substr(0, target.find('&')), std::string(kPath) + "?BBOX=-742100.3,-1041000.0,-742099.3,-1040999.0");
    // An error answer is told as such, not as a point that is not there.
    EXPECT_EQ(PointFieldMessage(PointFieldResult::ServiceError), "Služba vyhledání odpověděla chybou");
    EXPECT_NE(PointFieldMessage(PointFieldResult::ServiceError), PointFieldMessage(PointFieldResult::NoPoint));
}

// Empty or non-numeric text and values outside the limits are refused before anything is sent, so
// the server gets no request.
TEST_F(PointFieldStandInTest, CoordinatesCheckedBeforeAnyRequest)
{
    EXPECT_EQ(CheckPointField("", "1041000"), PointFieldResult::BadCoordinates);
    EXPECT_EQ(CheckPointField("742100", "x"), PointFieldResult::BadCoordinates);
    EXPECT_EQ(CheckPointField("399999", "1041000"), PointFieldResult::OutOfLimits);
    EXPECT_EQ(CheckPointField("742100", "1300000.5"), PointFieldResult::OutOfLimits);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(PointFieldMessage(PointFieldResult::OutOfLimits), "Souřadnice mimo povolený limit");
}

} // namespace
} // namespace zx
