#include "online/cadastral_readers.h"

#include "core/c_format.h"
#include "core/text_conversion.h"
#include "online/cadastral_requests.h"
#include "tests/online/online_fixture.h"

namespace zx {
namespace {

class CadastralReaders : public test::OnlineTest {};

TEST_F(CadastralReaders, FeatureServiceParcelIsTheMemberHoldingThePointOutsideItsHoles)
{
    const std::string answer = Answer("parcel_wfs.xml");
    struct Case {
        const char* name;
        long double x, y;
        bool found;
        const char* identifier;
    };
    // The point of the first case lies inside a hole of parcel 1111, so the reader has to pass
    // over that parcel and choose 2222, which surrounds the point.
    const Case cases[] = {
        {"in the hole of the first, inside the second", 1045000, 745000, true, "2222"},
        {"in the first outside its hole", 1045100, 745100, true, "1111"},
        {"in the third", 1046005, 746005, true, "3333"},
        {"in none", 1050000, 750000, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WfsParcel parcel = ReadParcelWfsAnswer(answer, c.x, c.y);
        EXPECT_EQ(parcel.found, c.found);
        EXPECT_EQ(parcel.identifier, c.identifier);
    }
    const WfsParcel parcel = ReadParcelWfsAnswer(answer, 1045000, 745000);
    EXPECT_EQ(parcel.number, "2222/1");
    EXPECT_EQ(parcel.area, "400");
    EXPECT_EQ(parcel.territoryCode, "727181");

    // Only as many members as the answer says it returned are read.
    std::string one = answer;
    // The replaced text is 18 characters long. Once the answer claims a single member, only parcel
    // 1111 is read, and the point lies in its hole, so nothing is found.
    one.replace(one.find("numberReturned=\"3\""), 18, "numberReturned=\"1\"");
    EXPECT_FALSE(ReadParcelWfsAnswer(one, 1045000, 745000).found);
}

TEST_F(CadastralReaders, ParcelRingsHaveNoVertexCap)
{
    // A ring of 12,000 vertices whose last stretch alone closes around the point.
    std::string list;
    const int count = 12000;
    // 11997 vertices run along X = 1045100 in steps of 0.01 in Y, and three more close the ring,
    // for 12000 vertices in all. A reader that stopped partway would never see the closing
    // stretch.
    for (int k = 0; k < count - 3; ++k)
        list += FormatInC("%f -1045100 ", -(745100 + k * 0.01));
    list += "-745100 -1044900 -744900 -1044900 -744900 -1045100";
    const std::string answer =
        "<wfs:FeatureCollection xmlns:wfs=\"w\" xmlns:gml=\"g\" xmlns:CP=\"c\" numberReturned=\"1\"><wfs:member>"
        "<CP:CadastralParcel gml:id=\"R.CP.9\"><gml:exterior><gml:LinearRing><gml:posList>" +
        list + "</gml:posList></gml:LinearRing></gml:exterior></CP:CadastralParcel></wfs:member></wfs:FeatureCollection>";
    EXPECT_TRUE(ReadParcelWfsAnswer(answer, 1045000, 745000).found);
}

TEST_F(CadastralReaders, AddressesOffTheCadastralSiteAreDropped)
{
    const std::string site = serviceCatalogue.CadastralDataPages;
    struct Case {
        std::string address;
        bool kept;
    };
    // Accepted addresses begin with the site followed by a path. Rejected are another scheme or
    // host, a host that only starts with the site's text, a user-info form, a space, a quote, a
    // non-ASCII byte, and the bare site with no path.
    const Case cases[] = {
        {site + "/vdp/ruian/parcely/1", true},
        {"file:///etc/passwd", false},
        {"https://elsewhere.example/vdp/ruian/parcely/1", false},
        {site + ".elsewhere.example/vdp", false},
        {site + "@elsewhere.example/vdp", false},
        {site + "/vdp/a b", false},
        {site + "/vdp/\"onclick", false},
        {site + "/vdp/\x8a", false},
        {site, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsCadastralSiteAddress(c.address), c.kept) << c.address;

    for (const char* href : {"file:///etc/passwd", "https://elsewhere.example/vdp/ruian/parcely/3333"}) {
        SCOPED_TRACE(href);
        KatNemInfo info;
        std::string answer = Answer("parcel_feature_info.xml");
        // The lengths 23 and 30 are those of the replaced paths /vdp/ruian/parcely/3333 and
        // /vdp/ruian/stavebniobjekty/777. The answer is still read successfully, but the off-site
        // address is left empty, and the building's parcel link from the same answer is still
        // kept.
        answer.replace(answer.find(site + "/vdp/ruian/parcely/3333"), site.size() + 23, href);
        EXPECT_TRUE(ReadParcelFeatureInfoAnswer(answer, info));
        EXPECT_EQ(info.ParcelPageAddress, "");
        std::string building = Answer("building_feature_info.txt");
        building.replace(building.find(site + "/vdp/ruian/stavebniobjekty/777"), site.size() + 30, href);
        EXPECT_TRUE(ReadBuildingFeatureInfoAnswer(building, info));
        EXPECT_EQ(info.BuildingPageAddress, "");
        EXPECT_EQ(info.BuildingParcelPageAddress, site + "/vdp/ruian/parcely/3333");
    }
    // A site configured off the web has no addresses at all.
    serviceCatalogue.CadastralDataPages = "file:///tmp";
    EXPECT_FALSE(IsCadastralSiteAddress("file:///tmp/vdp/ruian/parcely/1"));
}

TEST_F(CadastralReaders, MapQueryAnswers)
{
    KatNemInfo info;
    ASSERT_TRUE(ReadParcelFeatureInfoAnswer(Answer("parcel_feature_info.xml"), info));
    EXPECT_EQ(info.ParcelNumber, "3333");
    EXPECT_EQ(info.Area, "500");
    EXPECT_EQ(info.CadastralTerritory, "Dejvice");
    EXPECT_EQ(info.CadastralTerritoryCode, "727181");
    EXPECT_EQ(info.ParcelPageAddress, serviceCatalogue.CadastralDataPages + "/vdp/ruian/parcely/3333");

    ASSERT_TRUE(ReadBuildingFeatureInfoAnswer(Answer("building_feature_info.txt"), info));
    EXPECT_EQ(info.Building, "č.p. 77");
    EXPECT_EQ(info.BuildingParcel, "st. 3333");
    EXPECT_EQ(info.BuildingTerritory, "Dejvice");
    EXPECT_EQ(info.BuildingTerritoryCode, "727181");
    EXPECT_EQ(info.BuildingType, "garáž");
    EXPECT_EQ(info.MunicipalityPart, "Dejvice");
    EXPECT_EQ(info.BuildingPageAddress, serviceCatalogue.CadastralDataPages + "/vdp/ruian/stavebniobjekty/777");
}

TEST_F(CadastralReaders, CutAnswersGiveEmptyFieldsNeverAReadPastTheText)
{
    const std::string answers[] = {Answer("parcel_page.html"), Answer("building_page.html"),
                                   Answer("parcel_buildings_page.html"), Answer("building_feature_info.txt"),
                                   Answer("parcel_feature_info.xml")};
    for (const std::string& whole : answers) {
        // Every reader is run on each prefix in steps of 7 bytes. Their results are ignored: what
        // is checked is only that reading a cut text stays within it.
        for (std::size_t cut = 0; cut < whole.size(); cut += 7) {
            const std::string part = whole.substr(0, cut);
            KatNemInfo info;
            ReadParcelPage(part, info, false);
            ReadParcelBuildingsPage(part, info);
            ReadBuildingPage(part, info, 1);
            ReadBuildingFeatureInfoAnswer(part, info);
            ReadParcelFeatureInfoAnswer(part, info);
        }
    }
    KatNemInfo info;
    // The text ends right after the parcel prefix, so the parcel keeps just the prefix and a
    // space, and the territory stays empty.
    ReadBuildingPage(Cp1250ToUtf8("<td>Parcela a katastrální území:</td><td><a title=\"parcely.\">st."), info, 1);
    EXPECT_EQ(info.BuildingParcel, "st. ");
    EXPECT_EQ(info.BuildingTerritory, "");
}

} // namespace
} // namespace zx
