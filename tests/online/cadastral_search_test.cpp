#include "online/cadastral_search.h"

#include "tests/online/online_fixture.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

// The site answers in UTF-8; narrow literals here are Windows-1250.
std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// A result page of the site as its markers describe it (UTF-8): the totals,
// then rows alternating odd and even, each with its detail link.
std::string ResultPage(int total, const std::vector<std::array<std::string, 3>>& rows, const std::string& detailPath)
{
    std::string page = U8(u8"<html><body>\r\n<div>Celkem záznamů: <b>") + std::to_string(total) + "</b></div>\r\n<table>";
    bool odd = true;
    for (const auto& [first, second, id] : rows) {
        page += std::string("<tr class=\"") + (odd ? "o" : "e") + "\"><td>" + first + "</td><td>" + second +
                U8(u8"</td><td><a href=\"/obce/1\" title=\"detail obce.\">Praha (Hlavní město Praha)</a></td>") +
                "<td><a href=\"/vdp/ruian/" + detailPath + "/" + id + "\">detail</a></td></tr>\r\n";
        odd = !odd;
    }
    return page + "</table></body></html>\r\n";
}

std::string DetailPage(long double y, long double x, const char8_t* landType)
{
    return "<html><table><tr><td>Druh pozemku:</td><td>" + U8(landType) +
           U8(u8"</td></tr>\r\n<tr><td>Definiční bod</td><td>Y: ") + std::to_string(double(y)) +
           " X: " + std::to_string(double(x)) + "</td></tr></table></html>";
}

class CadastralSearch : public test::OnlineTest {
protected:
    // n areas named "Lhota k" (codes 1000 + k), 20 to a page, each with its detail page.
    void ServeAreas(int n, const std::string& exactName = "")
    {
        server.Serve("/vdp/ruian/katastralniuzemi/vyhledej", [n, exactName](const test::StandInQuery& q) {
            const int page = q.Param("kug.page").empty() ? 1 : std::stoi(q.Param("kug.page"));
            std::vector<std::array<std::string, 3>> rows;
            for (int k = (page - 1) * 20 + 1; k <= std::min(n, page * 20); ++k)
                rows.push_back({std::to_string(1000 + k), k == 2 && !exactName.empty() ? exactName
                                                                                     : "Lhota " + std::to_string(k),
                                std::to_string(1000 + k)});
            test::StandInAnswer a;
            a.body = ResultPage(n, rows, "katastralniuzemi");
            return a;
        });
        for (int k = 1; k <= n; ++k)
            server.Serve("/vdp/ruian/katastralniuzemi/" + std::to_string(1000 + k),
                         DetailPage(740000 + k, 1040000 + k, u8""));
    }
};

TEST_F(CadastralSearch, ThirtySevenAreasFromTwoPagesWithTheirPoints)
{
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
    const CadastralAreaRow& second = store.Rows[1];
    EXPECT_EQ(second.Code, "1002");
    EXPECT_EQ(second.Name, "Lhota 2");
    EXPECT_EQ(second.Municipality, "Praha (Hlavní město Praha)");
    EXPECT_EQ(second.Page, server.baseUrl() + "/vdp/ruian/katastralniuzemi/1002");
    EXPECT_EQ(second.Y, 740002.0L);
    EXPECT_EQ(second.X, 1040002.0L);
    // 50 after the rows of both pages, 100 after the 37th detail page.
    EXPECT_EQ(progress.at(37), 50);
    EXPECT_EQ(progress.back(), 100);
    const std::vector<test::LoggedRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 2u + 37u);
    EXPECT_EQ(test::QueryOf(requests[1].target).back(), (std::pair<std::string, std::string>{"kug.page", "2"}));
}

TEST_F(CadastralSearch, FortyFiveParcelsFromThreePagesOfTheExactArea)
{
    ServeAreas(3, U8(u8"Libeň"));
    server.Serve("/vdp/ruian/parcely/vyhledej", [](const test::StandInQuery& q) {
        const int page = q.Param("pag.page").empty() ? 1 : std::stoi(q.Param("pag.page"));
        std::vector<std::array<std::string, 3>> rows;
        for (int k = (page - 1) * 20 + 1; k <= std::min(45, page * 20); ++k)
            rows.push_back({k == 1 ? "st. 12" : std::to_string(k) + "/1", U8(u8"Libeň"), std::to_string(5000 + k)});
        test::StandInAnswer a;
        a.body = q.Param("ku.kod") == "1002" ? ResultPage(45, rows, "parcely") : ResultPage(0, {}, "parcely");
        return a;
    });
    for (int k = 1; k <= 45; ++k)
        server.Serve("/vdp/ruian/parcely/" + std::to_string(5000 + k), DetailPage(741000 + k, 1041000 + k, u8"orná půda"));
    ParcelStore store;
    // Typed in other letter case: the area of exactly that name is found among the rows, not only odd ones.
    const CadastralSearchOutcome outcome = SearchCadastralParcels("LIBEŇ ", nullptr, "", "", {}, store);
    ASSERT_EQ(outcome.Status, kCadastralDone);
    ASSERT_EQ(store.Rows.size(), 45u);
    EXPECT_EQ(store.Rows[0].NumberingKind, "stavební");
    EXPECT_EQ(store.Rows[1].NumberingKind, "pozemková");
    EXPECT_EQ(store.Rows[1].LandType, "orná půda");
    EXPECT_EQ(store.Rows[44].X, 1041045.0L);
    EXPECT_EQ(store.Rows[44].Page, server.baseUrl() + "/vdp/ruian/parcely/5045");
    std::vector<std::string> pages;
    for (const test::LoggedRequest& r : server.requests())
        if (r.target.starts_with("/vdp/ruian/parcely/vyhledej"))
            pages.push_back(test::QueryOf(r.target).back().first + "=" + test::QueryOf(r.target).back().second);
    EXPECT_EQ(pages, (std::vector<std::string>{"search=Vyhledat", "pag.page=2", "pag.page=3"}));
}

TEST_F(CadastralSearch, NamesGoOutEscapedAndNothingFoundIsNoFailure)
{
    server.Serve("/vdp/ruian/katastralniuzemi/vyhledej", ResultPage(0, {}, "katastralniuzemi"));
    CadastralAreaStore store;
    EXPECT_EQ(SearchCadastralAreas("Nové Město", {}, store).Status, kCadastralNothing);
    const std::string target = server.requests().at(0).target;
    EXPECT_EQ(target, "/vdp/ruian/katastralniuzemi/vyhledej?ob.nazev=&ku.nazev=Nov%C3%A9%20M%C4%9Bsto&ku.kod=&"
                      "kug.sort=NAZEV&search=Vyhledat");
    ParcelStore parcels;
    EXPECT_EQ(SearchCadastralParcels("Nové Město", nullptr, "12", "", {}, parcels).Status, kCadastralNothing);
}

TEST_F(CadastralSearch, AFailedDetailPageKeepsTheRowsReadAndAPageWithoutTotalFails)
{
    ServeAreas(3);
    ServeDrop("/vdp/ruian/katastralniuzemi/1002");
    CadastralAreaStore store;
    EXPECT_EQ(SearchCadastralAreas("Lhota", {}, store).Status, kCadastralFailed);
    EXPECT_EQ(store.Rows.size(), 3u);
    EXPECT_EQ(store.Rows[0].X, 1040001.0L);

    server.Serve("/vdp/ruian/katastralniuzemi/vyhledej", std::string("<html>Chyba</html>"));
    EXPECT_EQ(SearchCadastralAreas("Lhota", {}, store).Status, kCadastralFailed);
}

TEST_F(CadastralSearch, ChoiceListAndItsCode)
{
    ServeAreas(25);
    CadastralAreaList list;
    ASSERT_EQ(ListCadastralAreaNames("Lhota", list), kCadastralDone);
    EXPECT_EQ(list.Total, 25);
    ASSERT_EQ(list.Areas.size(), 25u);
    EXPECT_EQ(list.Areas[24], (std::pair<std::string, std::string>{"1025", "Lhota 25"}));

    server.Serve("/vdp/ruian/parcely/vyhledej", ResultPage(0, {}, "parcely"));
    const std::string code = "1025";
    ParcelStore parcels;
    EXPECT_EQ(SearchCadastralParcels("Lhota 25", &code, "7", "2", {}, parcels).Status, kCadastralNothing);
    const test::Params q = test::QueryOf(server.requests().back().target);
    EXPECT_EQ(q.at(1), (std::pair<std::string, std::string>{"ku.kod", "1025"}));
    EXPECT_EQ(q.at(3), (std::pair<std::string, std::string>{"pa.kmCis", "7"}));
    EXPECT_EQ(q.at(4), (std::pair<std::string, std::string>{"pa.podCis", "2"}));
}

TEST(CadastralPage, RowsCellsReferencesAndUnsafeIdentifiers)
{
    const std::string page = U8(u8"Celkem záznamů: <b>2</b> <tr class=\"o\"><td>730955</td><td>Libe&#328;</td>") +
                             "<td><a href=\"/vdp/ruian/katastralniuzemi/730955\">x</a></td></tr>"
                             "<tr class=\"e\"><td>1</td><td>B</td><td><a href=\"/vdp/ruian/katastralniuzemi/../x\">x</a></td>";
    const CadastralPage read = ReadCadastralPage(page, "katastralniuzemi");
    EXPECT_EQ(read.Total, 2);
    ASSERT_EQ(read.Rows.size(), 2u);
    EXPECT_EQ(read.Rows[0].Second, "Libeň");
    EXPECT_EQ(read.Rows[0].Detail, "730955");
    EXPECT_EQ(read.Rows[1].Detail, "");  // not an identifier: no detail page is asked for
}

} // namespace
} // namespace zx
