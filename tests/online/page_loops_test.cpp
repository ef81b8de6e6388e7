// Every page loop of the searches against a service that invents its record
// total: the loop ends at the first page without a row, ends when the user
// stops it, and asks for no more pages than its store can use: a loop that
// keeps every row no more than fill the store, a loop that drops rows by
// their name until the store is full.

#include "online/address_point_search.h"
#include "online/cadastral_search.h"
#include "online/geonames_search.h"
#include "online/municipality_parts.h"

#include "core/text_conversion.h"

#include "tests/online/address_service_answers.h"
#include "tests/online/cadastral_site_pages.h"
#include "tests/online/online_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace zx {
namespace {

using test::StandInAnswer;
using test::StandInQuery;

constexpr int kInventedTotal = 9999999;

// A page of the geographic-names service with rows named "Lhota <page>.<k>".
std::string GeoNamesPage(int total, int page, int rows)
{
    std::string text = "<GeoNames totalRecords=\"" + std::to_string(total) + "\">";
    for (int k = 1; k <= rows; ++k)
        text += "<GeoName id=\"" + std::to_string(page * 100 + k) + "\" bbox=\"-1,-2,-3,-4\"><Name>Lhota "
            + std::to_string(page) + "." + std::to_string(k)
            + "</Name><Description>(obec) <i>okres Cheb</i></Description><Coordinates>-745000 -1043000"
              "</Coordinates></GeoName>";
    return text + "</GeoNames>";
}

struct PageLoop {
    const char* name;
    const char* path;       // where the result pages are asked for
    const char* pageParam;  // the page number's query parameter ("" on page 1 means 1)
    int mostPages;          // the pages asked until the store can use no more
    // The page asked for, with the invented total; with rows or without any.
    std::function<std::string(const StandInQuery& q, int page, bool rows)> page;
    // Runs the search; gives the rows it kept.
    std::function<int(const SearchRun& run)> search;
};

std::vector<PageLoop> AllPageLoops()
{
    // The loops that keep every row get one row a page, so that the page
    // count ends them before the store is full.
    const auto cadastral = [](const char* detailPath) {
        return [detailPath](const StandInQuery&, int page, bool rows) {
            std::vector<std::array<std::string, 3>> found;
            for (int k = 1; k <= int(rows); ++k)
                found.push_back({std::to_string(page * 100 + k), "Lhota", std::to_string(page * 100 + k)});
            return test::CadastralResultPage(kInventedTotal, found, detailPath);
        };
    };
    const auto queryService = [](const StandInQuery&, int page, bool rows) {
        std::vector<test::QueryServiceItemText> items;
        if (rows)
            items.push_back({page * 10 + 1, std::to_string(page * 10 + 1), "Praha", "Dlouhá", "12", ""});
        return test::AddressQueryServicePage(kInventedTotal, kInventedTotal, items);
    };
    // Full pages of the town's name.
    const auto townNames = [](const StandInQuery&, int page, bool rows) {
        std::string items;
        for (int k = 1; k <= (rows ? 50 : 0); ++k)
            items += "<Item bbox=\"-1,-2,-3,-4\"><ID>" + std::to_string(page * 100 + k) + "</ID><JMENO>Aš</JMENO></Item>";
        return Cp1250ToUtf8("<Result><RecordsCount>" + std::to_string(kInventedTotal) + "</RecordsCount><Items>" + items
                            + "</Items></Result>");
    };
    const auto streets = [](const StandInQuery&, int page, bool rows) {
        std::vector<test::GeoNameText> names;
        if (rows)
            names.push_back({page * 10 + 1, "Dlouhá", "(ulice) <i>Praha</i>"});
        return test::AddressGeoNamesPage(kInventedTotal, names);
    };
    // Each page 25 parts of other municipalities and 25 municipalities of the
    // name: both lists of the lookup are full after four pages.
    const auto parts = [](const StandInQuery&, int page, bool rows) {
        std::vector<test::GeoNameText> names;
        for (int k = 1; k <= (rows ? 25 : 0); ++k) {
            const int part = page * 100 + k;
            names.push_back({part, "Libeň", "část obce <i>(Obec " + std::to_string(part) + "; Okres)</i>"});
            names.push_back({part + 50, "Libeň", "(obec) <i>okres Kolín</i>"});
        }
        return test::AddressGeoNamesPage(kInventedTotal, names);
    };
    return {
        {"cadastral areas", "/vdp/ruian/katastralniuzemi/vyhledej", "kug.page", 25, cadastral("katastralniuzemi"),
         [](const SearchRun& run) {
             CadastralAreaStore store;
             SearchCadastralAreas("Lhota", run, store);
             return int(store.Rows.size());
         }},
        {"parcels", "/vdp/ruian/parcely/vyhledej", "pag.page", 5, cadastral("parcely"),
         [](const SearchRun& run) {
             const std::string code = "1002";
             ParcelStore store;
             SearchCadastralParcels("Lhota", &code, "12", "", run, store);
             return int(store.Rows.size());
         }},
        // Full pages of matching names: the store is full after 30 pages of group 1.
        {"geographic names", "/iqs3/iqs.aspx", "page", 30,
         [](const StandInQuery&, int page, bool rows) { return GeoNamesPage(kInventedTotal, page, rows ? 50 : 0); },
         [](const SearchRun& run) {
             GeonamesStore store;
             SearchGeoNames({"Lhota", false, false, 3}, run, store);
             return int(store.Rows.size());
         }},
        {"query service of Aš", "/Geoprohlizec_proxy/qshandler.ashx", "page", 30, townNames,
         [](const SearchRun& run) {
             GeonamesStore store;
             SearchGeoNamesQueryService({"AŠ", false, false, 3}, run, store);
             return int(store.Rows.size()) - 2;  // the town's two rows stand first
         }},
        {"address points by street and number", "/Geoprohlizec_proxy/qshandler.ashx", "page", 5, queryService,
         [](const SearchRun& run) {
             AddressPointStore store;
             SearchAddressPoints({"Dlouhá", "", "", "12"}, run, store);
             return int(store.Rows.size());
         }},
        {"streets", "/iqs3/iqs.aspx", "page", 5, streets,
         [](const SearchRun& run) {
             AddressPointStore store;
             SearchAddressPoints({"Dlouhá", "", "", ""}, run, store);
             return int(store.Rows.size());
         }},
        {"parts of municipalities", "/iqs3/iqs.aspx", "page", 4, parts,
         [](const SearchRun& run) {
             ObecBlock block;
             SearchMunicipalityParts("Libeň", run, block);
             return int(block.Parents.size() + block.Municipalities.size());
         }},
    };
}

// Each loop against its own stand-in, so that its requests are counted alone.
class PageLoops : public test::OnlineTest {
protected:
    // Pages from the first to lastPageWithRow bring a row each; those after it none.
    static void Serve(test::HttpStandIn& stand, const PageLoop& loop, int lastPageWithRow)
    {
        test::PointServicesAt(stand.baseUrl());
        stand.Serve(loop.path, [loop, lastPageWithRow](const StandInQuery& q) {
            const int page = test::PageAsked(q, loop.pageParam);
            StandInAnswer answer;
            answer.body = loop.page(q, page, page <= lastPageWithRow);
            return answer;
        });
    }
    static int PagesAsked(const test::HttpStandIn& stand, const PageLoop& loop)
    {
        int pages = 0;
        for (const test::LoggedRequest& request : stand.requests())
            pages += request.target.starts_with(std::string(loop.path) + "?");
        return pages;
    }
};

TEST_F(PageLoops, AnInventedTotalEndsAtTheFirstPageWithoutARow)
{
    for (const PageLoop& loop : AllPageLoops()) {
        SCOPED_TRACE(loop.name);
        test::HttpStandIn stand;
        Serve(stand, loop, 1);
        loop.search({});
        // Page 1 and the empty page 2; the geographic names ask so in each of their two groups.
        EXPECT_EQ(PagesAsked(stand, loop), std::string(loop.name) == "geographic names" ? 4 : 2);
    }
}

TEST_F(PageLoops, PagesWithRowsAreAskedOnlyUntilTheStoreCanUseNoMore)
{
    for (const PageLoop& loop : AllPageLoops()) {
        SCOPED_TRACE(loop.name);
        test::HttpStandIn stand;
        Serve(stand, loop, kInventedTotal);
        loop.search({});
        EXPECT_EQ(PagesAsked(stand, loop), loop.mostPages);
    }
}

TEST_F(PageLoops, TheStopEndsEveryLoopBeforeItsNextPage)
{
    for (const PageLoop& loop : AllPageLoops()) {
        SCOPED_TRACE(loop.name);
        test::HttpStandIn stand;
        Serve(stand, loop, kInventedTotal);
        // Stopped once page 1 has reached the service: during its wait or before page 2.
        bool stopped = false;
        int askedAfterStop = 0;
        SearchRun run;
        run.KeepGoing = [&] {
            askedAfterStop += stopped;
            stopped = PagesAsked(stand, loop) >= 1;
            return !stopped;
        };
        loop.search(run);
        EXPECT_EQ(PagesAsked(stand, loop), 1);
        EXPECT_TRUE(run.Stopped);
        EXPECT_EQ(askedAfterStop, 0);  // the window is not asked again
    }
}

// Full pages of matching names under an invented total: the store fills to
// its capacity, says that rows were left out, and the reading ends there,
// group 2 unasked.
TEST_F(PageLoops, GeographicNamesFillTheStoreAndSaySoAtAnInventedTotal)
{
    server.Serve("/iqs3/iqs.aspx", [](const StandInQuery& q) {
        StandInAnswer answer;
        answer.body = GeoNamesPage(kInventedTotal, test::PageAsked(q, "page"), 50);
        return answer;
    });
    GeonamesStore store;
    const SearchOutcome outcome = SearchGeoNames({"Lhota", false, false, 3}, {}, store);
    EXPECT_FALSE(outcome.Failed);
    EXPECT_TRUE(outcome.TooMany);
    EXPECT_EQ(store.Rows.size(), std::size_t(GeonamesStore::kCapacity));
    EXPECT_EQ(store.Rows.back().Name, "Lhota 30.50");
    EXPECT_EQ(server.requests().size(), 30u);
}

} // namespace
} // namespace zx
