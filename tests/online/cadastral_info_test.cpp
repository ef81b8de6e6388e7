#include "online/cadastral_info.h"

#include "online/cadastral_readers.h"
#include "online/cadastral_requests.h"
#include "tests/online/online_fixture.h"

#include <cmath>

namespace zx {
namespace {

using test::QueryOf;

constexpr const char* kAdmin = "/WMS_SPH_PUB/WMService.aspx";
constexpr const char* kWfs = "/wfs/inspire-cp-wfs.asp";
constexpr const char* kMap = "/wms/wms.asp";
constexpr const char* kParcel2222 = "/vdp/ruian/parcely/2222";
constexpr const char* kParcel3333 = "/vdp/ruian/parcely/3333";
constexpr const char* kBuildings2222 = "/vdp/ruian/parcely/2222/stavebniobjekty";
constexpr const char* kBuilding555 = "/vdp/ruian/stavebniobjekty/555";
constexpr long double kX = 1045000.0L, kY = 745000.0L;

class CadastralInfo : public test::OnlineTest {
protected:
    // Every test starts with units found and with the pages of parcel 2222 and its building 555
    // served; single tests add or replace the feature and map answers.
    void SetUp() override
    {
        OnlineTest::SetUp();
        ServeFile(kAdmin, "admin_units_found.xml");
        ServeFile(kParcel2222, "parcel_page.html");
        ServeFile(kBuildings2222, "parcel_buildings_page.html");
        ServeFile(kBuilding555, "building_page.html");
    }
    // The cadastral map answers by its layer: a fixture, "" for an empty
    // answer, nullptr for a dropped connection.
    void ServeMap(const char* parcelAnswer, const char* buildingAnswer)
    {
        // One answer is built per layer before serving, so a fixture is read once and copied into
        // the handler.
        const auto answerOf = [this](const char* name) {
            test::StandInAnswer answer;
            if (!name)
                answer.delivery = test::StandInAnswer::Delivery::DropAtOnce;
            else if (*name)
                answer.body = Answer(name);
            return answer;
        };
        server.Serve(kMap, [parcel = answerOf(parcelAnswer), building = answerOf(buildingAnswer)](
                               const test::StandInQuery& query) {
            // The two map queries differ only by layer: a request for DEF_PARCELY gets the parcel
            // answer, and any other layer gets the building answer.
            return query.Param("QUERY_LAYERS") == "DEF_PARCELY" ? parcel : building;
        });
    }
    const KatNemInfo& Info() const { return cadastralInfo.Info; }
};

TEST_F(CadastralInfo, ParcelOfTheFeatureServiceWithItsPagesAndNoMapQuery)
{
    ServeFile(kWfs, "parcel_wfs.xml");
    const CadastralOutcome outcome = QueryCadastralInfo(false, false, "", kX, kY);
    EXPECT_TRUE(outcome.result);
    EXPECT_EQ(outcome.fill, CadastralFill::Everything);
    // A parcel found by the feature service means no map query is made at all.
    EXPECT_EQ(Paths(), (std::vector<std::string>{kAdmin, kWfs, kParcel2222, kBuildings2222, kBuilding555}));
    EXPECT_TRUE(platform.messageBox.shown.empty());
    ExpectAsciiRequestLines();

    const KatNemInfo& info = Info();
    EXPECT_EQ(info.ParcelStatus, 0);
    EXPECT_EQ(info.BuildingStatus, 1);
    EXPECT_EQ(info.ParcelNumber, "2222/1");
    EXPECT_EQ(info.NumberingKind, "pozemková");
    EXPECT_EQ(info.Area, "400");
    EXPECT_EQ(info.CadastralTerritory, "Dejvice");
    EXPECT_EQ(info.CadastralTerritoryCode, "727181");
    EXPECT_EQ(info.LandType, "zastavěná plocha a nádvoří");
    EXPECT_EQ(info.LandUse, "zbořeniště");
    EXPECT_EQ(info.ParcelOwnersAddress, server.baseUrl() + "/vdp/ruian/vlastnici?typ=parcela&id=2222");
    EXPECT_EQ(info.ParcelBuildingsAddress, server.baseUrl() + "/vdp/ruian/parcely/2222/stavebniobjekty?a=1&b=2");
    // Seven protections on the page; five are kept.
    EXPECT_EQ(info.ParcelProtections,
              (std::array<std::string, 5>{"ochrana 1", "ochrana 2", "ochrana 3", "ochrana 4", "ochrana 5"}));
    // The definition point comes from the parcel page. The tests below compare it with the queried
    // point.
    EXPECT_EQ(info.ParcelDefinitionY, 745001.5L);
    EXPECT_EQ(info.ParcelDefinitionX, 1045000.2L);

    EXPECT_EQ(info.BuildingCount, 1);
    const CadastralBuilding& building = info.Buildings[0];
    EXPECT_EQ(building.Number, "12");
    EXPECT_EQ(building.Name, "bytový dům");
    EXPECT_EQ(building.PageAddress, server.baseUrl() + kBuilding555);
    EXPECT_EQ(building.LandUse, "bytový dům");
    EXPECT_EQ(building.OwnersAddress, server.baseUrl() + "/vdp/ruian/vlastnici?typ=budova&id=555");
    EXPECT_EQ(building.Protections[0], "kulturní památka");
    EXPECT_EQ(building.DefinitionY, 745002.0L);
    EXPECT_EQ(info.Building, "č.p. 12");
    EXPECT_EQ(info.BuildingType, "bytový dům");
    EXPECT_EQ(info.MunicipalityPart, "Dejvice");
    EXPECT_EQ(info.CityDistrict, "Praha 6");
    EXPECT_EQ(info.BuildingParcel, "st. 2222");
    EXPECT_EQ(info.BuildingTerritory, "Dejvice");

    // The feature service was asked at the point itself.
    EXPECT_EQ(QueryOf(server.requests()[1].target),
              (test::Params{{"service", "WFS"},
                            {"version", "2.0.0"},
                            {"request", "GetFeature"},
                            {"typenames", "CadastralParcel"},
                            {"BBOX", "-745000.0,-1045000.0,-745000.0,-1045000.0"},
                            {"srsName", "urn:ogc:def:crs:EPSG::5514"}}));
}

// The empty feature answer sends the query to the map: the parcel XML names parcel 3333, and its
// page, which is the same fixture, links to the buildings of 2222. The point is 1.5 m from the
// definition point, which is close enough to fill everything, but a warning is still shown.
TEST_F(CadastralInfo, MapOnlyParcelNearItsDefinitionPointWarnsAndFillsEverything)
{
    ServeFile(kWfs, "parcel_wfs_empty.xml");
    ServeMap("parcel_feature_info.xml", "");
    ServeFile(kParcel3333, "parcel_page.html");
    const CadastralOutcome outcome = QueryCadastralInfo(false, false, "", kX, kY);
    EXPECT_TRUE(outcome.result);
    EXPECT_EQ(outcome.fill, CadastralFill::Everything);
    EXPECT_TRUE(cadastralInfo.MapServiceOnly);
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Pozor - pro toto území není k dispozici digitální katastrální "
                                                     "mapa!\r\nSlužba nemusí poskytovat správné údaje!"});
    EXPECT_EQ(Paths(), (std::vector<std::string>{kAdmin, kWfs, kMap, kMap, kParcel3333, kBuildings2222, kBuilding555}));
    EXPECT_EQ(QueryOf(server.requests()[2].target),
              (test::Params{{"BBOX", "-745000.0,-1045000.0,-744999.0,-1044999.0"},
                            {"WIDTH", "2"},
                            {"HEIGHT", "2"},
                            {"CRS", "EPSG:102067"},
                            {"Layers", "DEF_PARCELY"},
                            {"QUERY_LAYERS", "DEF_PARCELY"},
                            {"I", "1"},
                            {"J", "1"},
                            {"version", "1.3.0"},
                            {"service", "WMS"},
                            {"INFO_FORMAT", "text/xml"},
                            {"request", "GetFeatureInfo"},
                            {"styles", ""}}));
    // Index 10 is INFO_FORMAT. The second map query, for the building layer, asks for plain text
    // instead of XML.
    EXPECT_EQ(QueryOf(server.requests()[3].target).at(10), (std::pair<std::string, std::string>{"INFO_FORMAT", "text/plain"}));
}

// The definition point is at Y 745001.5, and the query is at 745000 - 2 = 744998, so the distance
// is 3.5 m. That is too far, so the parcel is rejected after its page is read, no buildings pages
// are fetched, and only the units are filled.
TEST_F(CadastralInfo, MapOnlyParcelFarFromItsDefinitionPointWithoutBuilding)
{
    ServeFile(kWfs, "parcel_wfs_empty.xml");
    ServeMap("parcel_feature_info.xml", "");
    ServeFile(kParcel3333, "parcel_page.html");
    // The definition point lies 3.5 m off in Y.
    const CadastralOutcome outcome = QueryCadastralInfo(false, false, "", kX, kY - 2.0L);
    EXPECT_TRUE(outcome.result);
    EXPECT_EQ(outcome.fill, CadastralFill::UnitsOnly);
    EXPECT_EQ(Info().ParcelStatus, 1);
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Nelze určit definiční bod parcely"});
    EXPECT_EQ(Paths(), (std::vector<std::string>{kAdmin, kWfs, kMap, kMap, kParcel3333}));
}

// With the search-window flag and a parcel page address, the map queries are skipped even though
// the feature service finds nothing. The page is used even 50 m from the point.
TEST_F(CadastralInfo, ParcelFromTheSearchWindowSkipsTheMapQueries)
{
    ServeFile(kWfs, "parcel_wfs_empty.xml");
    const CadastralOutcome outcome =
        QueryCadastralInfo(false, true, serviceCatalogue.CadastralDataPages + kParcel2222, kX + 50.0L, kY);
    EXPECT_TRUE(outcome.result);
    EXPECT_EQ(outcome.fill, CadastralFill::Everything);
    EXPECT_EQ(Info().BuildingStatus, 1);
    EXPECT_EQ(Info().ParcelNumber, "2222/1");
    EXPECT_EQ(Paths(), (std::vector<std::string>{kAdmin, kWfs, kParcel2222, kBuildings2222, kBuilding555}));
}

// One row of the failure table; name becomes the test name, and texts and paths are the exact
// messages shown and paths requested, in order.
struct FailureCase {
    const char* name;
    const char* admin;      // fixture of the units; nullptr: dropped
    const char* parcelMap;  // nullptr: dropped; "": an empty answer
    const char* buildingMap;
    bool adminOnly;
    bool result;
    CadastralFill fill;
    std::vector<std::string> texts;
    std::vector<std::string> paths;
};

class CadastralFailures : public CadastralInfo, public ::testing::WithParamInterface<FailureCase> {};

// The empty feature answer and the page of parcel 3333 are the same in every row. Only the units
// answer and the two map answers vary, and ServeFile or ServeDrop on kAdmin replaces the units
// answer served in SetUp.
TEST_P(CadastralFailures, MessageResultAndRequests)
{
    const FailureCase& c = GetParam();
    ServeFile(kParcel3333, "parcel_page.html");
    ServeFile(kWfs, "parcel_wfs_empty.xml");
    if (c.admin)
        ServeFile(kAdmin, c.admin);
    else
        ServeDrop(kAdmin);
    ServeMap(c.parcelMap, c.buildingMap);

    const CadastralOutcome outcome = QueryCadastralInfo(c.adminOnly, false, "", kX, kY);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.fill, c.fill);
    EXPECT_EQ(ShownTexts(), c.texts);
    EXPECT_EQ(Paths(), c.paths);
}

// An outside or dropped units answer stops after the first request. adminOnly stops there too, but
// succeeds with units only. A dropped parcel map answer still comes after both map queries. A
// dropped building answer fails only after all the pages are read. An empty parcel answer succeeds
// with units only.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, CadastralFailures,
    ::testing::Values(
        FailureCase{"outside", "admin_units_outside.xml", "", "", false, false, CadastralFill::Nothing,
                    {"Bod leží pravděpodobně mimo území ČR"}, {kAdmin}},
        FailureCase{"unitsUnavailable", nullptr, "", "", false, false, CadastralFill::Nothing,
                    {"Služba je momentálně nedostupná"}, {kAdmin}},
        FailureCase{"unitsOnly", "admin_units_found.xml", "", "", true, true, CadastralFill::UnitsOnly, {}, {kAdmin}},
        FailureCase{"parcelQueryFailed", "admin_units_found.xml", nullptr, "", false, false, CadastralFill::Nothing,
                    {"Vyhledávací služba je momentálně nedostupná"}, {kAdmin, kWfs, kMap, kMap}},
        FailureCase{"buildingQueryFailed", "admin_units_found.xml", "parcel_feature_info.xml", nullptr, false, false,
                    CadastralFill::Nothing, {"Vyhledávací služba je momentálně nedostupná"},
                    {kAdmin, kWfs, kMap, kMap, kParcel3333, kBuildings2222, kBuilding555}},
        FailureCase{"noParcel", "admin_units_found.xml", "", "", false, true, CadastralFill::UnitsOnly,
                    {"Nelze určit definiční bod parcely"}, {kAdmin, kWfs, kMap, kMap}}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zx
