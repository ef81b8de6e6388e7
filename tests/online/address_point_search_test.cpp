#include "online/address_point_search.h"

#include "online/address_points.h"
#include "online/municipality_parts.h"
#include "online/search_text.h"

#include "tests/online/address_service_answers.h"
#include "tests/online/online_fixture.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

using test::AddressGeoNamesPage;
using test::AddressQueryServicePage;
using test::PointX;
using test::PointY;

// Arguments follow the order the table below uses: street, municipality, orientation number, house
// number.
AddressQuery Typed(std::string street, std::string municipality, std::string orientation, std::string house)
{
    return {std::move(street), std::move(municipality), std::move(orientation), std::move(house)};
}

TEST(AddressSearchInputs, ModesAndRefusals)
{
    // One row per typed query: the mode and municipality flag expected from AddressSearchModeOf,
    // and the refusal text expected from AddressQueryFault, which is empty when the query is
    // accepted.
    struct Case {
        AddressQuery query;
        int mode;
        bool withMunicipality;
        const char* refusal;
    };
    // Blank-only names count as absent, so the second refused row fails like the first. A refused
    // query still has a mode: a street with both numbers is classed street-and-house-number, and a
    // street with a municipality but no number is classed street-only without the flag. The flag
    // is set only when a street and a municipality come with one number.
    const Case cases[] = {
        {Typed("Náměstí Míru", "", "9", ""), kStreetAndOrientationNumber, false, ""},
        {Typed("Náměstí Míru", "", "", "820"), kStreetAndHouseNumber, false, ""},
        {Typed("", "Libeň", "", "12"), kMunicipalityAndHouseNumber, false, ""},
        {Typed("Lipová", "", "", ""), kStreetOnly, false, ""},
        {Typed("Lipová", "Kolín", "3", ""), kStreetAndOrientationNumber, true, ""},
        {Typed("Lipová", "Kolín", "", "12"), kStreetAndHouseNumber, true, ""},
        {Typed("", "", "", "12"), kAddressModeNone, false, "Zadejte název ulice nebo obce"},
        {Typed("   ", " ", "", "12"), kAddressModeNone, false, "Zadejte název ulice nebo obce"},
        {Typed("Lipová", "", "3", "12"), kStreetAndHouseNumber, false, "Lze zadat pouze jeden typ čísla"},
        {Typed("Lipová", "Kolín", "", ""), kStreetOnly, false, "Zadejte číslo popisné/evidenční"},
        {Typed("", "Kolín", "3", ""), kAddressModeNone, false, "Pro obec lze zadat pouze číslo popisné/evidenční"},
    };
    // The label joins the four fields with '|' so a failing expectation names its row.
    for (const Case& c : cases) {
        const AddressMode mode = AddressSearchModeOf(c.query);
        const std::string label = c.query.Street + "|" + c.query.Municipality + "|" + c.query.OrientationNumber + "|"
            + c.query.HouseNumber;
        EXPECT_EQ(AddressQueryFault(c.query), c.refusal) << label;
        EXPECT_EQ(mode.Mode, c.mode) << label;
        EXPECT_EQ(mode.WithMunicipality, c.withMunicipality) << label;
    }
}

TEST(AddressSearchInputs, MainWordOfAStreet)
{
    // A leading word of up to 4 letters is skipped, so "U" and "Nad" give way to the next word,
    // while "Třída", with 5 letters, is kept; repeated blanks yield no empty words.
    const std::pair<const char*, const char*> cases[] = {
        {"Náměstí Míru", "Náměstí"},  // the first word is longer than 4 letters
        {"Třída Míru", "Třída"},
        {"U Rybníka", "Rybníka"},
        {"  Nad   Lesem ", "Lesem"},
        {"Karlova", "Karlova"},
    };
    for (const auto& [street, word] : cases)
        EXPECT_EQ(PickMainNameWord(street), word) << street;
    // "Pod" is skipped and the 150-letter word that follows is cut to 100 bytes.
    EXPECT_EQ(PickMainNameWord("Pod " + std::string(150, 'x')).size(), 100u);
}

TEST(AddressAttributes, LocalityOfTheTerritorysMunicipality)
{
    struct Case {
        const char* page;
        const char* municipality;
        const char* part;
        const char* locality;
    };
    // The page name comes from the territory page and may carry the district in parentheses, which
    // is appended to the locality. The part is named only when it differs from the municipality
    // (Kolín in Kolín is dropped) and only when the page gave a name: with an empty page, Zálabí
    // is left out.
    const Case cases[] = {
        {"Praha (okres Hlavní město Praha)", "Praha", "Libeň", "obec Praha, část Libeň (okres Hlavní město Praha)"},
        {"Kolín (okres Kolín)", "Kolín", "Kolín", "obec Kolín (okres Kolín)"},
        {"Kolín", "Kolín", "Zálabí", "obec Kolín, část Zálabí"},
        {"", "Kolín", "Zálabí", "obec Kolín"},  // the page did not arrive or named nothing
        {"", "", "", "obec "},                 // shown as "nelze určit"
    };
    for (const Case& c : cases) {
        // A fresh block per row, so no field carries over between cases.
        AdrBlock a;
        a.PageMunicipality = c.page;
        a.Municipality = c.municipality;
        a.MunicipalityPart = c.part;
        EXPECT_EQ(AddressLocality(a), c.locality) << c.page << "|" << c.part;
    }
}

TEST(AddressAttributes, ReadByNameWhateverTheirOrder)
{
    AdrBlock a;
    // Two features both carry DOMCIS: attributes are found by their Name, not their position, and
    // the second feature must not overwrite the first.
    const std::string answer = Cp1250ToUtf8(
        "<?xml version=\"1.0\"?>\r\n<FeatureInfoResponse><Layer Name=\"GB_AL016\"><Feature>"
        "<Attribute Name=\"CASTOBCE\">Libeň</Attribute><Attribute Name=\"DOMCIS\">12</Attribute>"
        "<Attribute Name=\"TYPDOMCIS\">2</Attribute><Attribute Name=\"KODKATASTR\">730955</Attribute>"
        "<Attribute Name=\"NAZEVOBCE\">Praha</Attribute></Feature>"
        "<Feature><Attribute Name=\"DOMCIS\">99</Attribute></Feature></Layer></FeatureInfoResponse>");
    ASSERT_TRUE(ReadAddressAttributes(answer, a));
    EXPECT_EQ(a.HouseNumber, "12");  // the first point's
    EXPECT_EQ(a.HouseNumberKind, "2");
    EXPECT_EQ(a.MunicipalityPart, "Libeň");
    EXPECT_EQ(a.Municipality, "Praha");
    EXPECT_EQ(a.TerritoryCode, "730955");
    // Kind "2" prefixes the number with "č.ev."; point 2 in the first online test shows the same.
    EXPECT_EQ(HouseNumberText("12", a), "č.ev. 12");
    // A body that is not the expected response reports failure.
    EXPECT_FALSE(ReadAddressAttributes("<html>Service Unavailable", a));
    // An empty response still succeeds and clears the house number left from the read above, so
    // each read resets the block rather than merging into it.
    EXPECT_TRUE(ReadAddressAttributes("<FeatureInfoResponse/>", a));
    EXPECT_EQ(a.HouseNumber, "");

    // The territory page: the last link to a municipality names it, references decoded.
    EXPECT_EQ(ReadTerritoryMunicipality(test::TerritoryPage("1", "A", "Libe&#328; (okres Kolín)")), "Libeň (okres Kolín)");
    EXPECT_EQ(ReadTerritoryMunicipality("<html>nic</html>"), "");
    // The marker alone, with no closing text, still gives an empty name.
    EXPECT_EQ(ReadTerritoryMunicipality("title=\"Zobrazí detail obce"), "");
}

class AddressSearch : public test::OnlineTest {
protected:
    // The requests to a path, their queries decoded.
    std::vector<test::Params> QueriesTo(const std::string& path) const
    {
        std::vector<test::Params> queries;
        // The path is the target up to '?', or the whole target when it has none, and it must
        // equal the given path exactly.
        for (const test::LoggedRequest& r : server.requests())
            if (r.target.substr(0, r.target.find('?')) == path)
                queries.push_back(test::QueryOf(r.target));
        return queries;
    }
    static std::string Value(const test::Params& params, const std::string& name)
    {
        for (const auto& [key, value] : params)
            if (key == name)
                return value;
        return "<none>";
    }

    // Attribute answers keyed by point number and municipality page names keyed by territory code;
    // each test fills them before calling ServeOn.
    test::AddressServices services;
    AddressPointStore store;
    std::vector<int> progress;
    // A run whose progress callback appends to progress, so tests can check that the last value
    // reported is 100.
    SearchRun Run()
    {
        SearchRun run;
        run.Progress = [this](int p) { progress.push_back(p); };
        return run;
    }
};

// A street with an orientation number: the query service's pages, each
// point completed from its attributes and its territory's municipality.
TEST_F(AddressSearch, StreetAndOrientationNumberFromTwoPages)
{
    // Point 1 appears on both pages, with ids 11 and 13; the store keeps the first and still
    // counts three records in its total.
    server.Serve("/Geoprohlizec_proxy/qshandler.ashx", [](const test::StandInQuery& q) {
        test::StandInAnswer a;
        if (q.Param("page") == "1")
            a.body = AddressQueryServicePage(2, 3, {{1, "11", "Praha", "Náměstí Míru", "820", "9"},
                                                    {2, "12", "Praha", "Náměstí Míru", "7", "9"}});
        else
            a.body = AddressQueryServicePage(2, 3, {{1, "13", "Praha", "Náměstí Míru", "820", "9"}});  // point 1 again
        return a;
    });
    // The second field marks the number kind: "2" on point 2 is why its row shows "č.ev. 7". The
    // last field is the territory code looked up next.
    services.Attributes[1] = {"820", "1", "9", "Praha", "Náměstí Míru", "Vinohrady", "727181"};
    services.Attributes[2] = {"7", "2", "9", "Praha", "Náměstí Míru", "Vinohrady", "727181"};
    services.Municipalities["727181"] = "Praha (okres Hlavní město Praha)";
    services.ServeOn(server);

    // The blanks around the street are trimmed before use; the filter below holds "Náměstí Míru"
    // without them.
    const AddressSearchOutcome outcome = SearchAddressPoints(Typed(" Náměstí Míru ", "", "9", ""), Run(), store);
    ASSERT_FALSE(outcome.Failed);
    EXPECT_EQ(outcome.Mode, kStreetAndOrientationNumber);
    EXPECT_FALSE(outcome.TooMany);
    EXPECT_EQ(store.Total, 3);
    ASSERT_EQ(store.Rows.size(), 2u);  // the third answer stands at the first point
    const AddressPointRow& first = store.Rows[0];
    EXPECT_EQ(first.Id, "11");
    EXPECT_EQ(first.Y, PointY(1));
    EXPECT_EQ(first.X, PointX(1));
    EXPECT_EQ(first.Municipality, "Praha");
    EXPECT_EQ(first.Street, "Náměstí Míru");
    EXPECT_EQ(first.HouseNumber, "820");
    EXPECT_EQ(first.OrientationNumber, "9");
    EXPECT_EQ(first.Locality, "obec Praha, část Vinohrady (okres Hlavní město Praha)");
    EXPECT_EQ(store.Rows[1].HouseNumber, "č.ev. 7");
    EXPECT_EQ(progress.back(), 100);

    // The filter as the service expects it, the street's blank escaped (never "+").
    const std::vector<test::Params> pages = QueriesTo("/Geoprohlizec_proxy/qshandler.ashx");
    ASSERT_EQ(pages.size(), 2u);
    // The orientation number condition comes before the street condition, both under one And.
    EXPECT_EQ(Value(pages[0], "filter"),
              Cp1250ToUtf8("<Filter><And><PropertyIsEqualTo><PropertyName>ORIENCIS</PropertyName><Literal>9</Literal>"
                           "</PropertyIsEqualTo><PropertyIsEqualTo><PropertyName>NAZEVULICE</PropertyName><Literal>"
                           "Náměstí Míru</Literal></PropertyIsEqualTo></And></Filter>"));
    EXPECT_EQ(Value(pages[0], "id"), "1100");
    // 200 records a page; the second request asks for page 2.
    EXPECT_EQ(Value(pages[0], "rows"), "200");
    EXPECT_EQ(Value(pages[1], "page"), "2");
    EXPECT_EQ(Value(pages[0], "serverurl"), server.baseUrl() + "/iqs3/iqs.aspx?");
    // The attribute query: the 2 m box at the point.
    const std::vector<test::Params> attributes = QueriesTo("/WMS_ZABAGED_PUB/service.svc/get");
    ASSERT_FALSE(attributes.empty());
    // The box is centred on point 1's coordinates, here -745000, -1043000, reaching 1 m to each
    // side, so each edge is 2 m long.
    EXPECT_EQ(Value(attributes[0], "BBOX"), "-745001.0,-1043001.0,-744999.0,-1042999.0");
    EXPECT_EQ(Value(attributes[0], "QUERY_LAYERS"), "GB_AL016");
    EXPECT_EQ(Value(QueriesTo("/vdp/ruian/katastralniuzemi/vyhledej").at(0), "ku.kod"), "727181");
    ExpectAsciiRequestLines();
    // The first request line carries the street as percent-encoded UTF-8 bytes.
    EXPECT_NE(server.requests()[0].target.find("N%C3%A1m%C4%9Bst%C3%AD%20M%C3%ADru"), std::string::npos);
}

// A street, a municipality and a house number: points of the street in other
// municipalities are left out; a point whose attributes did not come is
// judged by the municipality the query service gave.
TEST_F(AddressSearch, StreetInTheTypedMunicipalityOnly)
{
    // All four points are Lipová 12; the query service places points 1 and 4 in Kolín and points 2
    // and 3 in Praha.
    server.Serve("/Geoprohlizec_proxy/qshandler.ashx",
                 AddressQueryServicePage(1, 4, {{1, "1", "Kolín", "Lipová", "12", ""},
                                                {2, "2", "Praha", "Lipová", "12", ""},
                                                {3, "3", "Praha", "Lipová", "12", ""},
                                                {4, "4", "Kolín", "Lipová", "12", ""}}));
    // Point 1 is kept by its municipality; point 3 is dropped because neither its municipality nor
    // its part is Kolín.
    services.Attributes[1] = {"12", "1", "", "Kolín", "Lipová", "Kolín", ""};
    services.Attributes[2] = {"12", "1", "", "Praha", "Lipová", "Kolín", ""};  // a part named as the town: kept
    services.Attributes[3] = {"12", "1", "", "Praha", "Lipová", "Libeň", ""};
    services.ServeOn(server);
    // This handler for the attribute path drops the answer for point 4 at once and answers the
    // others from the same table, which the init capture reaches through the fixture's member.
    server.Serve("/WMS_ZABAGED_PUB/service.svc/get", [&services = services](const test::StandInQuery& q) {
        test::StandInAnswer a;
        const int point = test::PointOfBox(q.Param("BBOX"));
        if (point == 4) {
            a.delivery = test::StandInAnswer::Delivery::DropAtOnce;
            return a;
        }
        a.body = test::AddressAttributesAnswer(services.Attributes.at(point));
        return a;
    });

    // The municipality is typed in lower case yet matches Kolín.
    const AddressSearchOutcome outcome = SearchAddressPoints(Typed("Lipová", "kolín", "", "12"), Run(), store);
    ASSERT_FALSE(outcome.Failed);
    std::vector<std::string> kept;
    for (const AddressPointRow& row : store.Rows)
        kept.push_back(row.Id + " " + row.Locality);
    // Without territory codes no page name arrives, so localities are "obec" and the municipality.
    // Point 4, with no attributes, shows only the query service's municipality.
    EXPECT_EQ(kept, (std::vector<std::string>{"1 obec Kolín", "2 obec Praha", "4 Kolín"}));
    EXPECT_NE(Value(QueriesTo("/Geoprohlizec_proxy/qshandler.ashx").at(0), "filter")
                  .find("<PropertyName>DOMCIS</PropertyName><Literal>12</Literal>"),
              std::string::npos);
}

// A street alone: the streets of that name from the geographic names; the
// service is asked for the street's main word.
TEST_F(AddressSearch, StreetAloneByItsMainWord)
{
    // Answers 404 unless the request asks group 4 with the main word "Náměstí" rather than the
    // whole street.
    server.Serve("/iqs3/iqs.aspx", [](const test::StandInQuery& q) {
        test::StandInAnswer a;
        // Point 1 comes twice in different letter case. "Kladno, Náměstí Míru" and "Náměstí
        // Republiky" differ from the street and are dropped, while the lower-case name of point 5
        // matches.
        a.body = AddressGeoNamesPage(5, {{1, "Náměstí Míru", "ulice <i>Praha, okres Hlavní město Praha</i>"},
                                         {2, "Kladno, Náměstí Míru", "ulice <i>okres Kladno</i>"},
                                         {3, "Náměstí Republiky", "ulice <i>okres Kolín</i>"},
                                         {1, "NÁMĚSTÍ MÍRU", "ulice <i>Praha, okres Hlavní město Praha</i>"},
                                         {5, "náměstí míru", "ulice <i>okres Kladno</i>"}});
        if (q.Param("group") != "4" || q.Param("NAMES") != Cp1250ToUtf8("Náměstí"))
            a.status = 404;
        return a;
    });
    const AddressSearchOutcome outcome = SearchAddressPoints(Typed("Náměstí Míru", "", "", ""), Run(), store);
    ASSERT_FALSE(outcome.Failed);
    EXPECT_EQ(outcome.Mode, kStreetOnly);
    // Names equal to the street in any letter case, one row per point.
    ASSERT_EQ(store.Rows.size(), 2u);
    EXPECT_EQ(store.Rows[1].X, PointX(5));
    // The locality is "ulice" followed by the record's text with its <i> tags removed.
    EXPECT_EQ(store.Rows[1].Locality, "ulice okres Kladno");
    EXPECT_EQ(store.Rows[0].Street, "Náměstí Míru");
    // A street from the geographic names carries no municipality and no id.
    EXPECT_EQ(store.Rows[0].Municipality, "");
    EXPECT_EQ(store.Rows[0].Locality, "ulice Praha, okres Hlavní město Praha");
    EXPECT_EQ(store.Rows[0].Id, "");
    const test::Params q = QueriesTo("/iqs3/iqs.aspx").at(0);
    EXPECT_EQ(Value(q, "size"), "200");
    EXPECT_EQ(Value(q, "searchaddress"), "0");
    EXPECT_EQ(Value(q, "lng"), "CZ");
}

// A municipality with a house number: its address names checked against the
// points' attributes, then the municipalities of which the name is a part
// asked too, the one with more points than the limit cut to the reduction.
class MunicipalitySearch : public AddressSearch {
protected:
    void SetUp() override
    {
        AddressSearch::SetUp();
        // Libeň 12 (point 1), Libeň č.ev. 12 (point 2), Libeň 125 (point 3).
        services.Attributes[1] = {"12", "1", "", "Praha", "", "Libeň", "730955"};
        services.Attributes[2] = {"12", "2", "", "Praha", "", "Libeň", "730955"};
        services.Attributes[3] = {"125", "1", "", "Praha", "", "Libeň", "730955"};
        // Praha 12 in Libeň (points 10 and 12) and in Karlín (point 11).
        services.Attributes[10] = {"12", "1", "5", "Praha", "Zenklova", "Libeň", "730955"};
        services.Attributes[11] = {"12", "1", "", "Praha", "Sokolovská", "Karlín", "730955"};
        services.Attributes[12] = {"12", "1", "", "Praha", "Na Žertvách", "Libeň", "730955"};
        services.Attributes[13] = {"12", "1", "", "Praha", "Kandertova", "Libeň", "730955"};
        services.Municipalities["730955"] = "Praha (okres Hlavní město Praha)";
        services.ServeOn(server);
        // Group 3 with "Libeň 12" gives the municipality's own address names, group 2 with
        // "Libeň%" the parts lookup, and group 3 with "Praha 12" the parent's numbers over two
        // pages; anything else gets an empty page.
        server.Serve("/iqs3/iqs.aspx", [](const test::StandInQuery& q) {
            test::StandInAnswer a;
            const std::string names = Utf8ToCp1250(q.Param("NAMES"));
            if (q.Param("group") == "3" && names == "Libeň 12")
                a.body = AddressGeoNamesPage(4, {{1, "LIBEŇ 12", ""}, {4, "HOLEŠOVICE 12", ""}, {2, "LIBEŇ 12", ""},
                                                 {3, "LIBEŇ 125", ""}});
            else if (q.Param("group") == "2" && names == "Libeň%")
                a.body = AddressGeoNamesPage(3, {{20, "Libeň", "část obce <i>(Praha; Praha 8; Hlavní město Praha)</i>"},
                                                 {21, "Libeň", "(obec) <i>okres Rychnov nad Kněžnou</i>"},
                                                 {22, "Libeňská", "část obce <i>(Kolín; Kolín; Středočeský)</i>"}});
            else if (q.Param("group") == "3" && names == "Praha 12")
                a.body = PragueNumberTwelve(q.Param("page") == "2" ? 2 : 1);
            else
                a.body = AddressGeoNamesPage(0, {});
            return a;
        });
    }

    // 250 records of "Praha 12": at 3 point 10, at 4 point 11, at 6 point 1
    // again, at 150 point 13, at 230 point 12; the others are other numbers.
    static std::string PragueNumberTwelve(int page)
    {
        std::vector<test::GeoNameText> names;
        // 200 records a page: page 1 holds records 1 to 200, and page 2 holds records 201 to 250.
        for (int k = (page - 1) * 200 + 1; k <= std::min(250, page * 200); ++k) {
            // Filler records use point 1000+k and the name PRAHA 120, which must not match PRAHA
            // 12.
            const int point = k == 3 ? 10 : k == 4 ? 11 : k == 6 ? 1 : k == 150 ? 13 : k == 230 ? 12 : 1000 + k;
            names.push_back({point, point < 1000 ? "PRAHA 12" : "PRAHA 120", ""});
        }
        return AddressGeoNamesPage(250, names);
    }

    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (const AddressPointRow& r : store.Rows)
            rows.push_back(r.Municipality + "|" + r.Street + "|" + r.HouseNumber + "/" + r.OrientationNumber + "|"
                           + r.Locality);
        return rows;
    }
};

TEST_F(MunicipalitySearch, PartsOfOtherMunicipalitiesVerifiedAndTheLargeOneReduced)
{
    std::vector<std::string> stages;
    SearchRun run = Run();
    run.Stage = [&](const std::string& stage) { stages.push_back(stage); };
    const AddressSearchOutcome outcome = SearchAddressPoints(Typed("", " Libeň ", "", "12"), run, store);
    ASSERT_FALSE(outcome.Failed);
    EXPECT_EQ(outcome.Mode, kMunicipalityAndHouseNumber);
    // Points 1 and 2 come from Libeň's own names. From Praha 12 only point 10 survives: point 11
    // lies in Karlín, point 1 is already listed, and points 13 and 12, at records 150 and 230,
    // fall beyond the reduced read.
    EXPECT_EQ(Rows(), (std::vector<std::string>{
                          "LIBEŇ|LIBEŇ 12|/|obec Praha, část Libeň (okres Hlavní město Praha)",
                          "LIBEŇ|LIBEŇ č.ev. 12|/|obec Praha, část Libeň (okres Hlavní město Praha)",
                          "LIBEŇ|Zenklova|12/5|část obce Praha (okres Hlavní město Praha)",
                      }));
    // The reduction names the parent and the 250 records its page reported.
    EXPECT_EQ(outcome.Reductions, (std::vector<std::string>{"obec Praha [redukováno ze 250 záznamů]"}));
    // The stages come in this order and end with an empty stage.
    EXPECT_EQ(stages, (std::vector<std::string>{"vyhledávání obcí", "vyhledávání částí obcí", "ověřování částí obcí", ""}));
    EXPECT_EQ(progress.back(), 100);
    // The parts lookup: the name and a wildcard, 100 to a page; one page of Praha 12.
    const std::vector<test::Params> asked = QueriesTo("/iqs3/iqs.aspx");
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(Value(asked[1], "NAMES"), Cp1250ToUtf8("Libeň%"));
    EXPECT_EQ(Value(asked[1], "size"), "100");
    EXPECT_EQ(Value(asked[1], "lng"), "<none>");
    // The number lookup sends searchaddress 1, where the street-only search sent 0.
    EXPECT_EQ(Value(asked[2], "searchaddress"), "1");
    ExpectAsciiRequestLines();
}

TEST_F(MunicipalitySearch, AHigherLimitReadsEveryRecordOfTheMunicipality)
{
    AddressQuery query = Typed("", "Libeň", "", "12");
    // 300 exceeds the 250 records, so Praha 12 is read in full.
    query.ReductionLimit = 300;
    const AddressSearchOutcome outcome = SearchAddressPoints(query, Run(), store);
    EXPECT_TRUE(outcome.Reductions.empty());
    ASSERT_EQ(store.Rows.size(), 5u);  // point 1 found again in Libeň is not listed twice
    // Points 13 and 12 now appear in record order; point 11 is still dropped as a Karlín address.
    EXPECT_EQ(store.Rows[3].Street, "Kandertova");
    EXPECT_EQ(store.Rows[4].Street, "Na Žertvách");
    EXPECT_EQ(QueriesTo("/iqs3/iqs.aspx").size(), 4u);  // both pages of Praha 12
}

// A name of two or three letters is part of too many names: it is cut
// silently; "Aš" is a town and is reported.
TEST_F(AddressSearch, ShortMunicipalityNamesReducedWithoutAWordButAs)
{
    // The same store serves both names, and each pass serves the path again with a handler for its
    // own name.
    for (const char* typed : {"Bo", "Aš"}) {
        server.Serve("/iqs3/iqs.aspx", [typed](const test::StandInQuery& q) {
            test::StandInAnswer a;
            if (q.Param("group") == "2")
                a.body = AddressGeoNamesPage(1, {{20, typed, "část obce <i>(Kolín; Kolín; Středočeský)</i>"}});
            else if (Utf8ToCp1250(q.Param("NAMES")) == "Kolín 1")
                a.body = AddressGeoNamesPage(150, {});
            else
                a.body = AddressGeoNamesPage(0, {});
            return a;
        });
        const AddressSearchOutcome outcome = SearchAddressPoints(Typed("", typed, "", "1"), Run(), store);
        EXPECT_FALSE(outcome.Failed) << typed;
        // Both names are cut, but only Aš gets a reduction line.
        EXPECT_EQ(outcome.Reductions.size(), std::string(typed) == "Aš" ? 1u : 0u) << typed;
    }
}

// The parts lookup sends the name with a wildcard and keeps only names equal
// to it: the part may stand beyond the first thousand records, and every
// page the total fills is read.
TEST_F(AddressSearch, PartsLookupReadsEveryPageOfItsTotal)
{
    server.Serve("/iqs3/iqs.aspx", [](const test::StandInQuery& q) {
        test::StandInAnswer a;
        std::vector<test::GeoNameText> names;
        const int page = std::stoi(q.Param("page"));
        // 100 records a page against a total of 1500; only record 1234, on page 13, is named
        // Lhota, so reading must continue through all 15 pages.
        for (int k = (page - 1) * 100 + 1; k <= page * 100; ++k)
            names.push_back(k == 1234 ? test::GeoNameText{k, "Lhota", "část obce <i>(Kolín; Kolín; Středočeský)</i>"}
                                      : test::GeoNameText{k, "Lhotka", "část obce <i>(Jihlava; Jihlava; Vysočina)</i>"});
        a.body = AddressGeoNamesPage(1500, names);
        return a;
    });
    ObecBlock block;
    EXPECT_TRUE(SearchMunicipalityParts("Lhota", Run(), block));
    ASSERT_EQ(block.Parents.size(), 1u);
    // The parent is the first name inside the parentheses of the part's text.
    EXPECT_EQ(block.Parents[0].first, "Kolín");
    EXPECT_EQ(QueriesTo("/iqs3/iqs.aspx").size(), 15u);
}

// Paging ends with a page that gives no count; a silent service fails the
// search; more than 1,000 records fill the store and say so.
TEST_F(AddressSearch, PagingEndsWithoutACountAndStopsAtAThousand)
{
    // A page with no count: the search fails after this one request instead of paging on.
    server.Serve("/Geoprohlizec_proxy/qshandler.ashx", std::string("<Result><Items/></Result>"));
    EXPECT_TRUE(SearchAddressPoints(Typed("Lipová", "", "", "1"), Run(), store).Failed);
    EXPECT_EQ(server.requests().size(), 1u);

    server.Serve("/iqs3/iqs.aspx", [](const test::StandInQuery& q) {
        test::StandInAnswer a;
        std::vector<test::GeoNameText> names;
        const int page = std::stoi(q.Param("page"));
        // 200 records a page against a total of 1234: five pages give 1000 records, and reading
        // stops there without a sixth.
        for (int k = (page - 1) * 200 + 1; k <= page * 200; ++k)
            names.push_back({k, "Lipová", "ulice <i>okres Kolín</i>"});
        a.body = AddressGeoNamesPage(1234, names);
        return a;
    });
    const AddressSearchOutcome many = SearchAddressPoints(Typed("Lipová", "", "", ""), Run(), store);
    EXPECT_FALSE(many.Failed);
    EXPECT_TRUE(many.TooMany);
    // The total is capped at 1000, not the 1234 reported.
    EXPECT_EQ(store.Total, 1000);
    EXPECT_EQ(store.Rows.size(), 1000u);
    EXPECT_EQ(QueriesTo("/iqs3/iqs.aspx").size(), 5u);

    // A dropped answer fails the search and empties the store that held the 1000 rows above.
    ServeDrop("/iqs3/iqs.aspx");
    EXPECT_TRUE(SearchAddressPoints(Typed("Lipová", "", "", ""), Run(), store).Failed);
    EXPECT_TRUE(store.Rows.empty());
}

} // namespace
} // namespace zx
