/*
 * Tests SearchGeoNames and its readers against the fixture's server. The /iqs3/iqs.aspx endpoint
 * is asked by group (1, then 2) and by page. Pages of 50 records follow while the totalRecords
 * attribute says more remain, and a page without it ends the group. Only rows whose name matches
 * the query under its match mode are kept. Rows of a defunct-settlement table can be merged into
 * the same store up to its capacity, and SearchGeoNamesQueryService reads a second endpoint that
 * writes a town's rows before its pages.
 */
#include "online/geonames_search.h"

#include "core/text_conversion.h"

#include "tests/online/online_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace zx {
namespace {

class GeonamesSearch : public test::OnlineTest {
protected:
    // Each group's answer by page; pages beyond the map get an empty page with its total.
    void ServeGroups(std::map<std::pair<std::string, std::string>, std::string> pages)
    {
        // Looks the answer up by the request's group and page; any other pair gets a page whose
        // total is 0, which ends that group.
        server.Serve("/iqs3/iqs.aspx", [pages](const test::StandInQuery& q) {
            test::StandInAnswer answer;
            const auto found = pages.find({q.Param("group"), q.Param("page")});
            answer.body = found != pages.end() ? found->second : "<GeoNames totalRecords=\"0\"/>";
            return answer;
        });
    }

    // (group, page) of every request in order.
    std::vector<std::pair<std::string, std::string>> Asked() const
    {
        std::vector<std::pair<std::string, std::string>> asked;
        for (const test::LoggedRequest& r : server.requests()) {
            // A request that lacks either parameter records an empty string for it.
            std::string group, page;
            for (const auto& [name, value] : test::QueryOf(r.target)) {
                if (name == "group")
                    group = value;
                if (name == "page")
                    page = value;
            }
            asked.emplace_back(group, page);
        }
        return asked;
    }

    GeonamesStore store;
};

TEST_F(GeonamesSearch, RowsOfBothGroupsByTheirMarkupAndTheMatchMode)
{
    ServeGroups({{{"1", "1"}, Answer("search/geonames_group1.xml")}, {{"2", "1"}, Answer("search/geonames_group2.xml")}});
    // kMatchEnds keeps rows whose name ends with the text, so "Bílá Hora" passes although its
    // letter case differs from "hora".
    const SearchOutcome outcome = SearchGeoNames({"hora", false, false, kMatchEnds}, {}, store);
    EXPECT_FALSE(outcome.Failed);
    ASSERT_EQ(store.Rows.size(), 2u);  // Horažďovice does not end with "hora"; a row without coordinates drops
    const GeonameRow& hill = store.Rows[0];
    EXPECT_EQ(hill.Id, "1001");
    EXPECT_EQ(hill.Name, "Bílá Hora");
    EXPECT_EQ(hill.Kind, "vrch");
    EXPECT_EQ(hill.Localisation, "Praha, okres Hlavní město Praha");
    EXPECT_EQ(hill.Y, 745000.5L);  // decimals kept
    EXPECT_EQ(hill.X, 1043100.25L);
    EXPECT_EQ(hill.Box[0], 745100.5L);
    EXPECT_EQ(hill.Box[3], 1043000.25L);
    const GeonameRow& second = store.Rows[1];
    EXPECT_EQ(second.Kind, "vrch");
    EXPECT_EQ(second.Localisation, "okres Plzeň-jih");
    EXPECT_EQ(second.X, 999500.125L);
    EXPECT_EQ(store.Total, 2);
}

// This name never matches the searched texts, so pages made of it bring records without adding
// rows.
const std::string kOtherName =
    "<GeoName id=\"9\"><Name>Jiná</Name><Coordinates>-745000 -1043000</Coordinates></GeoName>";

TEST_F(GeonamesSearch, PagesFollowTheTotalAndShortTextsReadOnlyTheFirst)
{
    // Each page brings a row (of another name): a page without any would end the group.
    const std::string page = "<GeoNames totalRecords=\"120\">" + kOtherName + "</GeoNames>";
    ServeGroups({{{"1", "1"}, page}, {{"1", "2"}, page}, {{"1", "3"}, page}});
    int progress = -1;
    SearchRun run;
    run.Progress = [&](int p) { progress = p; };
    // 120 records in pages of 50 need 3 pages: 50, 100, then 120.
    SearchGeoNames({"Lhota", false, false, kMatchEqual}, run, store);
    using Pages = std::vector<std::pair<std::string, std::string>>;
    // Group 1: 120 records, three pages of 50; group 2: none, its first page only.
    EXPECT_EQ(Asked(), (Pages{{"1", "1"}, {"1", "2"}, {"1", "3"}, {"2", "1"}}));
    EXPECT_EQ(progress, -1);  // group 2 has no record: no advance to show

    // A short text like "EŠ" reads only the first page of each group: 2 requests.
    const std::size_t before = server.requests().size();
    SearchGeoNames({"EŠ", false, false, kMatchEqual}, {}, store);
    EXPECT_EQ(server.requests().size() - before, 2u);  // one page of each group
}

// "Nová Ves" sends "Nová": the service's records are every name with that
// word, and the few that are the village may stand far beyond the first
// 1,500.  Every page the total fills is read.
TEST_F(GeonamesSearch, AStrictSearchFindsItsNamesBeyondTheFirstFifteenHundredRecords)
{
    // 2000 records make 40 pages, so group 1 is asked 40 times and group 2, with total 0, once: 41
    // requests.
    constexpr int kTotal = 2000;  // 40 pages of 50
    server.Serve("/iqs3/iqs.aspx", [](const test::StandInQuery& q) {
        test::StandInAnswer answer;
        const int page = std::stoi(q.Param("page"));
        std::string text = "<GeoNames totalRecords=\"" + std::to_string(q.Param("group") == "1" ? kTotal : 0) + "\">";
        for (int k = 1; k <= 50 && q.Param("group") == "1"; ++k) {
            const int record = (page - 1) * 50 + k;
            // Records 1777 and 1990 lie on pages 36 and 40: (1777 - 1) / 50 + 1 = 36.
            const bool village = record == 1777 || record == 1990;
            text += "<GeoName id=\"" + std::to_string(record) + "\"><Name>" + (village ? "Nová Ves" : "Nová Lhota")
                + "</Name><Description>(obec) <i>okres Cheb</i></Description><Coordinates>-" + std::to_string(700000 + record)
                + " -1000000</Coordinates></GeoName>";
        }
        // The page is written with the test's Windows-1250 literals and turned into UTF-8, as the
        // service answers.
        answer.body = Cp1250ToUtf8(text + "</GeoNames>");
        return answer;
    });
    const SearchOutcome outcome = SearchGeoNames({"Nová Ves", false, false, kMatchEqual}, {}, store);
    EXPECT_FALSE(outcome.Failed);
    EXPECT_FALSE(outcome.TooMany);
    ASSERT_EQ(store.Rows.size(), 2u);
    EXPECT_EQ(store.Rows[0].Id, "1777");
    // Service coordinates are negative and Y comes first: "-701990" becomes Y 701990.
    EXPECT_EQ(store.Rows[1].Y, 701990.0L);
    // Total counts the kept rows, 2, not the service's 2000.
    EXPECT_EQ(store.Total, 2);
    EXPECT_EQ(server.requests().size(), 41u);  // group 1 whole, group 2 its first page
    // QueryOf gives parameters decoded, so parameter 1, the keyword, compares against raw UTF-8
    // bytes.
    EXPECT_EQ(test::QueryOf(server.requests().at(0).target).at(1).second, Cp1250ToUtf8("Nová"));
}

TEST_F(GeonamesSearch, APageWithoutItsTotalEndsTheGroup)
{
    // No total at all: without the mend the group would be asked a thousand pages.
    server.Serve("/iqs3/iqs.aspx", std::string("<GeoNames/>"));
    const SearchOutcome outcome = SearchGeoNames({"Lhota", false, false, kMatchEqual}, {}, store);
    EXPECT_TRUE(outcome.Failed);
    // One request per group: the page without a total ends each group after its first page.
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(GeonamesSearch, StopBetweenPagesAndNoServiceAreReported)
{
    const std::string page = "<GeoNames totalRecords=\"500\">" + kOtherName + "</GeoNames>";
    ServeGroups({{{"1", "1"}, page}, {{"1", "2"}, page}});
    SearchRun run;
    // The user stops once the second page was asked for, before the third.
    run.KeepGoing = [&] { return server.requests().size() < 2; };
    const SearchOutcome stopped = SearchGeoNames({"Lhota", false, false, kMatchEqual}, run, store);
    EXPECT_TRUE(stopped.Aborted);
    EXPECT_EQ(server.requests().size(), 2u);

    // A dropped connection reports Failed, not Aborted, since no stop was asked for.
    ServeDrop("/iqs3/iqs.aspx");
    const SearchOutcome silent = SearchGeoNames({"Lhota", false, false, kMatchEqual}, {}, store);
    EXPECT_TRUE(silent.Failed);
    EXPECT_FALSE(silent.Aborted);
}

TEST_F(GeonamesSearch, RequestCarriesTheKeywordAsUtf8Escapes)
{
    ServeGroups({});
    SearchGeoNames({"Velká Bíteš", false, false, kMatchEqual}, {}, store);
    const std::string target = server.requests().at(0).target;
    // Every byte of the target is printable ASCII, 33 to 126, so non-ASCII letters travel only as
    // escapes.
    for (char c : target)
        ASSERT_TRUE(static_cast<unsigned char>(c) > 32 && static_cast<unsigned char>(c) < 127) << target;
    EXPECT_NE(target.find("NAMES=B%C3%ADte%C5%A1&"), std::string::npos) << target;
    const test::Params params = test::QueryOf(target);
    // NAMES holds "Bíteš" alone here; QueryOf returns it decoded to its UTF-8 bytes.
    EXPECT_EQ(params.at(1), (std::pair<std::string, std::string>{"NAMES", "B\xC3\xADte\xC5\xA1"}));
    EXPECT_EQ(params.back(), (std::pair<std::string, std::string>{"searchaddress", "0"}));
    // The second request, for group 2, ends with the xsl parameter.
    EXPECT_EQ(test::QueryOf(server.requests().at(1).target).back(),
              (std::pair<std::string, std::string>{"xsl", "iqsGetGeoNames.xsl"}));
}

// Four entries, the last two the same line, so a match on them counts twice.
std::vector<DefunctSettlement> PartRows()
{
    // The table's text is UTF-8, as its file.
    const char8_t* text = u8"Ahníkov (Hagensdorf) [2];814757.322;993683.272;Chomutov\n"
                          u8"Blatný [5];679646.763;970338.739;Jablonec nad Nisou\n"
                          u8"Nové Oldřůvky (Neudorf) [1];514842.895;1107299.400;Olomouc\n"
                          u8"Nové Oldřůvky (Neudorf) [1];514842.895;1107299.400;Olomouc\n";
    // The parser takes UTF-8 text, as the file gives it.
    const DefunctSettlementTable table = ParseDefunctSettlements(reinterpret_cast<const char*>(text));
    EXPECT_EQ(table.Error, "");
    return table.Entries;
}

TEST_F(GeonamesSearch, DefunctSettlementsMatchByEitherName)
{
    const std::vector<DefunctSettlement> table = PartRows();
    ServeGroups({});
    // The served groups are empty, so the only row comes from the table through Defunct, matched
    // by the second name Hagensdorf.
    GeonamesQuery query{"Hagensdorf", false, true, kMatchEqual};
    query.Defunct = &table;
    EXPECT_FALSE(SearchGeoNames(query, {}, store).Failed);
    ASSERT_EQ(store.Rows.size(), 1u);
    const GeonameRow& row = store.Rows[0];
    // Table rows carry Id "Z", the category's kind, and the district prefixed with "okres ".
    EXPECT_EQ(row.Id, "Z");
    EXPECT_EQ(row.Name, "Ahníkov (Hagensdorf)");
    EXPECT_EQ(row.Kind, "zaniklá osada");
    EXPECT_EQ(row.Localisation, "okres Chomutov");
    EXPECT_EQ(row.Y, 814757.322L);
    EXPECT_EQ(row.X, 993683.272L);
    EXPECT_EQ(store.Total, 1);

    store.Rows.clear();
    // A lower-case ending still matches "Nové Oldřůvky", and the doubled entry adds two rows; the
    // return value is the number of rows added.
    EXPECT_EQ(MergeDefunctSettlements(table, "oldřůvky", kMatchEnds, store), 2);  // the doubled entry twice
    // kMatchBegins matches the second name as well.
    EXPECT_EQ(MergeDefunctSettlements(table, "Neudorf", kMatchBegins, store), 2);
    EXPECT_EQ(MergeDefunctSettlements(table, "Lhota", kMatchContains, store), 0);
}

TEST_F(GeonamesSearch, TheFifteenHundredthRowEndsServiceAndTable)
{
    std::string page = "<GeoNames totalRecords=\"40\">";
    for (int k = 0; k < 40; ++k)
        page += "<GeoName id=\"" + std::to_string(k) + "\"><Name>Lhota</Name><Description>(obec) <i>okres X</i>"
                "</Description><Coordinates>-700000 -1000000</Coordinates></GeoName>";
    page += "</GeoNames>";
    ServeGroups({{{"1", "1"}, page}});
    // The store starts 30 short of kCapacity, so a 40-row page adds only 30 and fills it.
    store.Rows.assign(GeonamesStore::kCapacity - 30, GeonameRow{});
    EXPECT_EQ(ReadGeonamesPage(page, 1, "Lhota", kMatchEqual, store).Added, 30);
    EXPECT_EQ(int(store.Rows.size()), GeonamesStore::kCapacity);

    const std::vector<DefunctSettlement> table = PartRows();
    bool capped = false;
    // With the store full, the table adds nothing and reports this through capped.
    EXPECT_EQ(MergeDefunctSettlements(table, "Blatný", kMatchEqual, store, &capped), 0);
    EXPECT_TRUE(capped);
}

TEST_F(GeonamesSearch, QueryServiceWritesTheTownsRowsOnceBeforeItsPages)
{
    std::string many = Answer("search/query_service.xml");
    // The 16 characters of "<RecordsCount>2<" are replaced to give 75 records, so the endpoint is
    // asked for ceil(75 / 50) = 2 pages.
    many.replace(many.find("<RecordsCount>2<"), 16, "<RecordsCount>75<");
    server.Serve("/Geoprohlizec_proxy/qshandler.ashx", many);
    const SearchOutcome outcome = SearchGeoNamesQueryService({"Aš", false, false, kMatchBegins}, {}, store);
    EXPECT_FALSE(outcome.Failed);
    EXPECT_EQ(server.requests().size(), 2u);  // 75 records: two pages of 50
    ASSERT_EQ(store.Rows.size(), 6u);        // the town and its territory once, then two rows per page
    EXPECT_EQ(store.Rows[0].Kind, "obec");
    EXPECT_EQ(store.Rows[1].Kind, "k.ú.");
    EXPECT_EQ(store.Rows[1].Y, 898179.0L);
    EXPECT_EQ(store.Rows[2].Name, "Aš");
    EXPECT_EQ(store.Rows[2].Kind, "železniční stanice");
    EXPECT_EQ(store.Rows[2].Localisation, "okr. Cheb");
    EXPECT_EQ(store.Rows[2].X, 1004500.0L);
    EXPECT_EQ(store.Rows[2].Y, 895500.0L);
    EXPECT_EQ(store.Total, 75);

    const test::Params params = test::QueryOf(server.requests().at(1).target);
    // Parameter 3 is a filter on JMENO_UPP with the keyword as UTF-8 bytes, and parameter 6 points
    // at the iqs endpoint of the same server.
    EXPECT_EQ(params.at(3).second,
              "<Filter><PropertyIsEqualTo><PropertyName>JMENO_UPP</PropertyName><Literal>A\xC5\xA1</Literal>"
              "</PropertyIsEqualTo></Filter>");
    EXPECT_EQ(params.at(6).second, server.baseUrl() + "/iqs3/iqs.aspx?");
    EXPECT_EQ(params.at(9), (std::pair<std::string, std::string>{"page", "2"}));
}

TEST_F(GeonamesSearch, AnythingButXmlIsNoAnswer)
{
    // An HTML body is not XML, so the first answer already fails the search and no further page is
    // asked.
    server.Serve("/Geoprohlizec_proxy/qshandler.ashx", std::string("<html><body>Error 500</body>"));
    EXPECT_TRUE(SearchGeoNamesQueryService({"Aš", false, false, kMatchEqual}, {}, store).Failed);
    EXPECT_EQ(server.requests().size(), 1u);
}

} // namespace
} // namespace zx
