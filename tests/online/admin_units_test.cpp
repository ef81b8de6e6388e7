#include "online/admin_units_query.h"

#include "core/neighbour_services.h"
#include "core/republic_test.h"
#include "tests/online/online_fixture.h"

#include <utility>

namespace zx {
namespace {

constexpr const char* kPath = "/WMS_SPH_PUB/WMService.aspx";

using test::Params;
using test::QueryOf;

class AdminUnits : public test::OnlineTest {};

TEST_F(AdminUnits, RequestIsTheOnePointQueryOfThePattern)
{
    ServeFile(kPath, "admin_units_found.xml");
    QueryAdminUnitsOnline(1000000.0L, 700000.0L);
    ASSERT_EQ(Paths(), std::vector<std::string>{kPath});
    ExpectAsciiRequestLines();
    // The box is one unit wide and runs from (-Y, -X) to (-Y+1, -X+1): for Y = 700000 and X =
    // 1000000 it is -700000.0,-1000000.0,-699999.0,-999999.0. With a 2 by 2 image and I = J = 1,
    // the query asks about the pixel at the point.
    const Params expected{{"BBOX", "-700000.0,-1000000.0,-699999.0,-999999.0"},
                          {"WIDTH", "2"},
                          {"HEIGHT", "2"},
                          {"CRS", "EPSG:102067"},
                          {"QUERY_LAYERS", "GP_SPH_KU,GP_SPH_SO,GP_SPH_MC,GP_SPH_OBEC,GP_SPH_OPU,GP_SPH_ORP,GP_SPH_OKRES,"
                                           "GP_SPH_KRAJ,GP_SPH_OBLAST,GP_SPH_ZSJ"},
                          {"I", "1"},
                          {"J", "1"},
                          {"version", "1.3.0"},
                          {"service", "WMS"},
                          {"INFO_FORMAT", "text/xml"},
                          {"request", "GetFeatureInfo"},
                          {"styles", ""}};
    // Params is a sequence of pairs, so the order of the parameters is checked as well as their
    // values.
    EXPECT_EQ(QueryOf(server.requests().at(0).target), expected);
}

TEST_F(AdminUnits, EveryFieldFromItsAttributeAndTheLaterElementWins)
{
    ServeFile(kPath, "admin_units_found.xml");
    const SpravClen units = QueryAdminUnitsOnline(1045000.0L, 745000.0L);
    EXPECT_EQ(units.Status, kAdminUnitsFound);
    EXPECT_EQ(units.CadastralTerritory, "Dejvice");
    EXPECT_EQ(units.CadastralTerritoryCode, "727181");
    EXPECT_EQ(units.Municipality, "Praha");
    EXPECT_EQ(units.MunicipalityCode, "554782");
    EXPECT_EQ(units.AuthorisedOffice, "Praha");
    EXPECT_EQ(units.ExtendedPowers, "Hlavní město Praha");
    EXPECT_EQ(units.District, "Hlavní město Praha");
    EXPECT_EQ(units.Region, "Hlavní město Praha");
    EXPECT_EQ(units.BasicSettlementUnit, "Dejvice-střed");
    // The fixture gives no value for the military area, so the field stays empty.
    EXPECT_EQ(units.MilitaryArea, "");
}

TEST_F(AdminUnits, StatusAndFieldsOfEachKindOfAnswer)
{
    struct Case {
        const char* fixture;  // nullptr: the connection drops
        int status;
        const char* territory;
        const char* settlementUnit;
    };
    // The military fixture is still a found answer and fills the settlement unit with its own
    // text. The outside fixture gives kAdminUnitsNone. An exception answer and a dropped
    // connection both give kAdminUnitsUnavailable.
    const Case cases[] = {
        {"admin_units_military.xml", kAdminUnitsFound, "Boletice u Kaplice", "neexistuje [Vojenský újezd Boletice]"},
        {"admin_units_outside.xml", kAdminUnitsNone, "", ""},
        {"admin_units_exception.xml", kAdminUnitsUnavailable, "", ""},
        {nullptr, kAdminUnitsUnavailable, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture ? c.fixture : "no connection");
        test::HttpStandIn own;
        serviceCatalogue.AdminUnitsMaps = own.baseUrl();
        ServeFileOrDrop(own, kPath, c.fixture);
        const SpravClen units = QueryAdminUnitsOnline(1045000.0L, 745000.0L);
        EXPECT_EQ(units.Status, c.status);
        EXPECT_EQ(units.CadastralTerritory, c.territory);
        EXPECT_EQ(units.BasicSettlementUnit, c.settlementUnit);
        // Only the dropped connection is also checked for leaving every other field empty.
        if (!c.fixture) {
            EXPECT_EQ(units.Municipality + units.Region + units.District + units.MunicipalityCode, "");
        }
    }
}

TEST_F(AdminUnits, AnErrorPageOrAnythingButXmlIsNoAnswer)
{
    // Unserved path: the stand-in's 404 page.
    EXPECT_EQ(QueryAdminUnitsOnline(1045000.0L, 745000.0L).Status, kAdminUnitsUnavailable);
    // An empty text, an HTML page that merely contains the word, and XML cut off inside an
    // attribute element are all rejected as unavailable rather than partly read.
    for (const char* answer : {"", "<html><body>FeatureCollection</body>", "<FeatureCollection><a Name=\"NAZEV_KU\">X"})
        EXPECT_EQ(ReadAdminUnitsAnswer(answer).Status, kAdminUnitsUnavailable) << answer;
}

// Near the north-western tip, outside the inner ring and inside the outer.
constexpr long double kBetweenX = 999800, kBetweenY = 904000;

// SetUp keeps the current neighbour services and installs the admin-units service into a fresh
// set. TearDown restores the kept services before the base teardown runs.
class RepublicOnline : public test::OnlineTest {
protected:
    void SetUp() override
    {
        OnlineTest::SetUp();
        previous_ = std::exchange(services, NeighbourServices{});
        InstallAdminUnitsService();
        environment.OnlineAvailable = true;
    }
    void TearDown() override
    {
        services = std::move(previous_);
        OnlineTest::TearDown();
    }
    NeighbourServices previous_;
};

TEST_F(RepublicOnline, BetweenTheRingsTheServiceDecides)
{
    struct Case {
        const char* fixture;  // nullptr: the connection drops
        bool inside;
    };
    // Only an answer that the point is outside makes it outside. An exception answer and a dropped
    // connection both fall back to the outer ring, which contains the point.
    const Case cases[] = {
        {"admin_units_found.xml", true},
        {"admin_units_outside.xml", false},
        {"admin_units_exception.xml", true},  // no answer: the outer ring
        {nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture ? c.fixture : "no connection");
        test::HttpStandIn own;
        serviceCatalogue.AdminUnitsMaps = own.baseUrl();
        ServeFileOrDrop(own, kPath, c.fixture);
        EXPECT_EQ(IsPointInRepublic(kBetweenX, kBetweenY), c.inside);
        ASSERT_EQ(own.requests().size(), 1u);
        // The first parameter is the box: Y = 904000 and X = 999800 give
        // -904000.0,-999800.0,-903999.0,-999799.0.
        EXPECT_EQ(QueryOf(own.requests()[0].target).at(0).second, "-904000.0,-999800.0,-903999.0,-999799.0");
    }
}

// With OnlineAvailable false the served outside answer is never fetched, and the point counts as
// inside because it lies within the outer ring.
TEST_F(RepublicOnline, OfflineNoRequestIsMade)
{
    ServeFile(kPath, "admin_units_outside.xml");
    environment.OnlineAvailable = false;
    EXPECT_TRUE(IsPointInRepublic(kBetweenX, kBetweenY));
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
} // namespace zx
