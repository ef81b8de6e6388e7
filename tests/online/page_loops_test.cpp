// Every page loop of the searches against a service that invents its record
// total: the loop ends at the first page without a row, asks for no more
// pages than fill its result store, and ends when the user stops it.

#include "online/address_point_search.h"
#include "online/cadastral_search.h"
#include "online/geonames_search.h"
#include "online/municipality_parts.h"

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
    int mostPages;          // the pages that fill the store
    // The page asked for, with the invented total and the given number of rows.
    std::function<std::string(const StandInQuery& q, int page, int rows)> page;
    // Runs the search; gives the rows it kept.
    std::function<int(const SearchRun& run)> search;
};

std::vector<PageLoop> AllPageLoops()
{
    const auto cadastral = [](const char* detailPath) {
        return [detailPath](const StandInQuery&, int page, int rows) {
            std::vector<std::array<std::string, 3>> found;
            for (int k = 1; k <= rows; ++k)
                found.push_back({std::to_string(page * 100 + k), "Lhota", std::to_string(page * 100 + k)});
            return test::CadastralResultPage(kInventedTotal, found, detailPath);
        };
    };
    const auto queryService = [](const StandInQuery&, int page, int rows) {
        std::vector<test::QueryServiceItemText> items;
        for (int k = 1; k <= rows; ++k)
            items.push_back({page * 10 + k, std::to_string(page * 10 + k), "Praha", "Dlouhá", "12", ""});
        return test::AddressQueryServicePage(kInventedTotal, kInventedTotal, items);
    };
    const auto addressNames = [](const char* name) {
        return [name](const StandInQuery&, int page, int rows) {
            std::vector<test::GeoNameText> names;
            for (int k = 1; k <= rows; ++k)
                names.push_back({page * 10 + k, name, "(ulice) <i>Praha</i>"});
            return test::AddressGeoNamesPage(kInventedTotal, names);
        };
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
        // Two groups of 30 pages each; the loop is asked per group.
        {"geographic names", "/iqs3/iqs.aspx", "page", 60,
         [](const StandInQuery&, int page, int rows) { return GeoNamesPage(kInventedTotal, page, rows); },
         [](const SearchRun& run) {
             GeonamesStore store;
             SearchGeoNames({"Lhota", false, false, 3}, run, store);
             return int(store.Rows.size());
         }},
        {"query service of Aš", "/Geoprohlizec_proxy/qshandler.ashx", "page", 30, queryService,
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
        {"streets", "/iqs3/iqs.aspx", "page", 5, addressNames("Dlouhá"),
         [](const SearchRun& run) {
             AddressPointStore store;
             SearchAddressPoints({"Dlouhá", "", "", ""}, run, store);
             return int(store.Rows.size());
         }},
        {"parts of municipalities", "/iqs3/iqs.aspx", "page", 10, addressNames("Libeň"),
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
            answer.body = loop.page(q, page, page <= lastPageWithRow ? 1 : 0);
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
        EXPECT_EQ(PagesAsked(stand, loop), loop.mostPages == 60 ? 4 : 2);
    }
}

TEST_F(PageLoops, PagesWithRowsAreAskedOnlyUntilTheyWouldFillTheStore)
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
        int asked = 0;
        SearchRun run;
        run.KeepGoing = [&asked] { return ++asked < 2; };  // stopped while page 1 was read
        loop.search(run);
        EXPECT_EQ(PagesAsked(stand, loop), 1);
        EXPECT_TRUE(run.Stopped);
        EXPECT_EQ(asked, 2);  // asked once more, then never again
    }
}

// Full pages of matching names under an invented total: the store fills to
// its capacity, says that rows were left out, and the pages end there.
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
    EXPECT_EQ(server.requests().size(), 60u);
}

} // namespace
} // namespace zx
