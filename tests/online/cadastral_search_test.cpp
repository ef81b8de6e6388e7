/*
 * Runs the cadastral-area and parcel searches against the fixture's local HTTP server, which
 * ServeCadastralAreas and ServeParcels fill with result pages of 20 rows and one detail page per
 * row. Each search walks the result pages by their page parameter and then asks each row's detail
 * page for its point. The rows go into a store that holds at most 500 areas or 100 parcels. Tests
 * check the outcome's status and TooMany flag, the rows and totals, and the requests the server
 * logged. The last test reads a single page with ReadCadastralPage.
 */
#include "online/cadastral_search.h"

#include "tests/online/cadastral_site_pages.h"
#include "tests/online/online_fixture.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

using test::CadastralResultPage;
using test::U8;

// ServeAreas only forwards to ServeCadastralAreas: n areas named "Lhota k" with code 1000 + k,
// where a non-empty secondName renames area 2.
class CadastralSearch : public test::OnlineTest {
protected:
    void ServeAreas(int n, const std::string& secondName = "") { test::ServeCadastralAreas(server, n, secondName); }
};

TEST_F(CadastralSearch, ThirtySevenAreasFromTwoPagesWithTheirPoints)
{
    // 37 areas make page 1 with rows 1 to 20 and page 2 with rows 21 to 37, so the search asks for
    // 2 result pages and 37 detail pages, 39 requests in all.
    ServeAreas(37);
    std::vector<int> progress;
    SearchRun run;
    run.Progress = [&](int p) { progress.push_back(p); };
    CadastralAreaStore store;
    const CadastralSearchOutcome outcome = SearchCadastralAreas("Lhota", run, store);
    ASSERT_EQ(outcome.Status, kCadastralDone);
    EXPECT_FALSE(outcome.TooMany);
    ASSERT_EQ(store.Rows.size(), 37u);
    EXPECT_EQ(store.Total, 37);
    // Row index 1 is area k = 2: code 1000 + 2, and its detail page gives Y 740000 + 2 and X
    // 1040000 + 2.
    const CadastralAreaRow& second = store.Rows[1];
    EXPECT_EQ(second.Code, "1002");
    EXPECT_EQ(second.Name, "Lhota 2");
    // Narrow literals in the tests are Windows-1250 while the served pages are UTF-8, so this
    // check also shows the row text is converted; the municipality is the link text that every
    // served row carries.
    EXPECT_EQ(second.Municipality, "Praha (Hlavní město Praha)");
    EXPECT_EQ(second.Page, server.baseUrl() + "/vdp/ruian/katastralniuzemi/1002");
    EXPECT_EQ(second.Y, 740002.0L);
    EXPECT_EQ(second.X, 1040002.0L);
    // 50 after the rows of both pages, 100 after the 37th detail page.
    EXPECT_EQ(progress.at(37), 50);
    EXPECT_EQ(progress.back(), 100);
    const std::vector<test::LoggedRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 2u + 37u);
    // The first request carries no kug.page, which PageAsked reads as page 1; the second must end
    // with kug.page=2.
    EXPECT_EQ(test::QueryOf(requests[1].target).back(), (std::pair<std::string, std::string>{"kug.page", "2"}));
}

TEST_F(CadastralSearch, FortyFiveParcelsFromThreePagesOfTheExactArea)
{
    // Only area 2 is named Libeň (code 1002), and ServeParcels answers rows only for ku.kod 1002,
    // so the search must take the code from the matching area row; 45 parcels come as pages of 20,
    // 20 and 5.
    ServeAreas(3, U8(u8"Libeň"));
    test::ServeParcels(server, 45, "1002");
    ParcelStore store;
    // Typed in other letter case: the area of exactly that name is found among the rows, not only odd ones.
    const CadastralSearchOutcome outcome = SearchCadastralParcels("LIBEŇ ", nullptr, "", "", {}, store);
    ASSERT_EQ(outcome.Status, kCadastralDone);
    ASSERT_EQ(store.Rows.size(), 45u);
    // Parcel 1 is numbered "st. 12" and the rest "k/1", so the numbering kind follows the number's
    // form; the land type comes from the detail page.
    EXPECT_EQ(store.Rows[0].NumberingKind, "stavební");
    EXPECT_EQ(store.Rows[1].NumberingKind, "pozemková");
    EXPECT_EQ(store.Rows[1].LandType, "orná půda");
    // Row 44 is parcel 45: X 1041000 + 45 and detail path 5000 + 45.
    EXPECT_EQ(store.Rows[44].X, 1041045.0L);
    EXPECT_EQ(store.Rows[44].Page, server.baseUrl() + "/vdp/ruian/parcely/5045");
    std::vector<std::string> pages;
    // Keeps the last query parameter of each parcel result request: the first page ends with
    // search=Vyhledat, the later ones with pag.page.
    for (const test::LoggedRequest& r : server.requests())
        if (r.target.starts_with("/vdp/ruian/parcely/vyhledej"))
            pages.push_back(test::QueryOf(r.target).back().first + "=" + test::QueryOf(r.target).back().second);
    EXPECT_EQ(pages, (std::vector<std::string>{"search=Vyhledat", "pag.page=2", "pag.page=3"}));
}

// More rows than a store holds: the first ones stay, the pages beyond are not
// asked for, and the outcome says rows were left out (the window's Image1).
TEST_F(CadastralSearch, FiveHundredAreasAndOneHundredParcelsAtMost)
{
    // 501 areas span 26 pages of 20; the store keeps 500, while Total keeps the page total of 501.
    ServeAreas(501);
    CadastralAreaStore areas;
    const CadastralSearchOutcome a = SearchCadastralAreas("Lhota", {}, areas);
    ASSERT_EQ(a.Status, kCadastralDone);
    EXPECT_TRUE(a.TooMany);
    EXPECT_EQ(areas.Total, 501);
    ASSERT_EQ(areas.Rows.size(), 500u);
    // The last kept row is area 500: code 1000 + 500 and X 1040000 + 500.
    EXPECT_EQ(areas.Rows.back().Code, "1500");
    EXPECT_EQ(areas.Rows.back().X, 1040500.0L);
    // 25 result pages and 500 detail pages; the 26th page and area 501 are never asked for.
    EXPECT_EQ(server.requests().size(), 25u + 500u);

    test::ServeParcels(server, 101, "1002");
    const std::string code = "1002";
    ParcelStore parcels;
    // The code is passed directly; 101 parcels fill the 100 rows, and the last one kept is parcel
    // 100, "100/1" with X 1041000 + 100.
    const CadastralSearchOutcome p = SearchCadastralParcels("Lhota 2", &code, "", "", {}, parcels);
    ASSERT_EQ(p.Status, kCadastralDone);
    EXPECT_TRUE(p.TooMany);
    EXPECT_EQ(parcels.Total, 101);
    ASSERT_EQ(parcels.Rows.size(), 100u);
    EXPECT_EQ(parcels.Rows.back().Number, "100/1");
    EXPECT_EQ(parcels.Rows.back().X, 1041100.0L);

    // Exactly full is not too many.
    test::ServeParcels(server, 100, "1002");
    EXPECT_FALSE(SearchCadastralParcels("Lhota 2", &code, "", "", {}, parcels).TooMany);
    EXPECT_EQ(parcels.Rows.size(), 100u);
}

TEST_F(CadastralSearch, NamesGoOutEscapedAndNothingFoundIsNoFailure)
{
    // A result page with total 0 and no rows gives kCadastralNothing, not a failure.
    server.Serve("/vdp/ruian/katastralniuzemi/vyhledej", CadastralResultPage(0, {}, "katastralniuzemi"));
    CadastralAreaStore store;
    EXPECT_EQ(SearchCadastralAreas("Nové Město", {}, store).Status, kCadastralNothing);
    const std::string target = server.requests().at(0).target;
    // The parameters go in this fixed order, empty fields included, with the name percent-encoded
    // as UTF-8 and a blank as %20.
    EXPECT_EQ(target, "/vdp/ruian/katastralniuzemi/vyhledej?ob.nazev=&ku.nazev=Nov%C3%A9%20M%C4%9Bsto&ku.kod=&"
                      "kug.sort=NAZEV&search=Vyhledat");
    ParcelStore parcels;
    // With no code given and no area served for the name, the parcel search also ends as
    // kCadastralNothing.
    EXPECT_EQ(SearchCadastralParcels("Nové Město", nullptr, "12", "", {}, parcels).Status, kCadastralNothing);
}

TEST_F(CadastralSearch, AFailedDetailPageKeepsTheRowsReadAndAPageWithoutTotalFails)
{
    ServeAreas(3);
    // ServeDrop, from the fixture, makes the detail request of area 2 fail.
    ServeDrop("/vdp/ruian/katastralniuzemi/1002");
    CadastralAreaStore store;
    EXPECT_EQ(SearchCadastralAreas("Lhota", {}, store).Status, kCadastralFailed);
    // The failure keeps all three rows read from the result page, and row 0 still has X 1040001
    // from its own detail page.
    EXPECT_EQ(store.Rows.size(), 3u);
    EXPECT_EQ(store.Rows[0].X, 1040001.0L);

    // A page without the total marker makes the search fail.
    server.Serve("/vdp/ruian/katastralniuzemi/vyhledej", std::string("<html>Chyba</html>"));
    EXPECT_EQ(SearchCadastralAreas("Lhota", {}, store).Status, kCadastralFailed);
}

TEST_F(CadastralSearch, ChoiceListAndItsCode)
{
    // 25 areas span two pages; the list holds (code, name) pairs, and item 24 is area 25.
    ServeAreas(25);
    CadastralAreaList list;
    ASSERT_EQ(ListCadastralAreaNames("Lhota", list), kCadastralDone);
    EXPECT_EQ(list.Total, 25);
    ASSERT_EQ(list.Areas.size(), 25u);
    EXPECT_EQ(list.Areas[24], (std::pair<std::string, std::string>{"1025", "Lhota 25"}));

    server.Serve("/vdp/ruian/parcely/vyhledej", CadastralResultPage(0, {}, "parcely"));
    const std::string code = "1025";
    ParcelStore parcels;
    EXPECT_EQ(SearchCadastralParcels("Lhota 25", &code, "7", "2", {}, parcels).Status, kCadastralNothing);
    const test::Params q = test::QueryOf(server.requests().back().target);
    // Query position 1 carries the given code, and positions 3 and 4 carry the two number parts
    // passed as "7" and "2".
    EXPECT_EQ(q.at(1), (std::pair<std::string, std::string>{"ku.kod", "1025"}));
    EXPECT_EQ(q.at(3), (std::pair<std::string, std::string>{"pa.kmCis", "7"}));
    EXPECT_EQ(q.at(4), (std::pair<std::string, std::string>{"pa.podCis", "2"}));
}

TEST(CadastralPage, RowsCellsReferencesAndUnsafeIdentifiers)
{
    // The second row is not closed by </tr> yet is still read; &#328; is a numeric reference that
    // the reader turns into the letter it names.
    const std::string page = U8(u8"Celkem záznamů: <b>2</b> <tr class=\"o\"><td>730955</td><td>Libe&#328;</td>") +
                             "<td><a href=\"/vdp/ruian/katastralniuzemi/730955\">x</a></td></tr>"
                             "<tr class=\"e\"><td>1</td><td>B</td><td><a href=\"/vdp/ruian/katastralniuzemi/../x\">x</a></td>";
    const CadastralPage read = ReadCadastralPage(page, "katastralniuzemi");
    EXPECT_EQ(read.Total, 2);
    ASSERT_EQ(read.Rows.size(), 2u);
    EXPECT_EQ(read.Rows[0].Second, "Libeň");
    // Detail is the last path segment of the row's link, here the area code.
    EXPECT_EQ(read.Rows[0].Detail, "730955");
    EXPECT_EQ(read.Rows[1].Detail, "");  // not an identifier: no detail page is asked for
}

} // namespace
} // namespace zx
