#include "online/nominatim_search.h"

#include "tests/online/online_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace zx {
namespace {

class NominatimSearch : public test::OnlineTest {
protected:
    OsmStore store;
};

TEST_F(NominatimSearch, PlacesByTheirAttributesWithoutTheCountry)
{
    const NominatimPage page = ReadNominatimPage(Answer("search/nominatim_page.xml"), store);
    EXPECT_TRUE(page.HasPlaces);
    EXPECT_EQ(page.Added, 2);
    EXPECT_EQ(page.MoreUrl.find(server.baseUrl() + "/search?viewbox=14.000000001%2C51.2%2C15%2C48.5&bounded=1&"), 0u);
    ASSERT_EQ(store.Places.size(), 2u);
    const OsmPlace& town = store.Places[0];
    EXPECT_EQ(town.PlaceId, "1001");
    EXPECT_EQ(town.DisplayName, "Písek, okres Písek, Jihočeský kraj, Jihozápad");
    EXPECT_EQ(town.Class, "boundary");
    EXPECT_EQ(town.Type, "administrative");
    EXPECT_EQ(town.Latitude, 49.3088L);
    EXPECT_EQ(town.RingLatitude, (std::array<long double, 5>{49.3410L, 49.3410L, 49.2507L, 49.2507L, 49.3410L}));
    EXPECT_EQ(town.RingLongitude, (std::array<long double, 5>{14.0886L, 14.2108L, 14.2108L, 14.0886L, 14.0886L}));
    // Without an "icon" attribute the type is still read.
    EXPECT_EQ(store.Places[1].Type, "hamlet");
    EXPECT_EQ(store.Places[1].DisplayName, "Písek");

    EXPECT_EQ(ReadNominatimPage(Answer("search/nominatim_page.xml"), store).Added, 0);  // same ids: stored once
    EXPECT_EQ(store.Places.size(), 2u);
}

TEST_F(NominatimSearch, SevenStripsEachPagedUntilItsMoreUrlRepeats)
{
    const std::string first = Answer("search/nominatim_page.xml");
    server.Serve("/search", [first](const test::StandInQuery& q) {
        test::StandInAnswer a;
        // Every strip's first page holds the two places; the follow-up page repeats its address.
        a.body = first;
        if (!q.Param("exclude_place_ids").empty()) {
            const std::size_t at = first.find("more_url=\"") + 10;
            a.body = "<searchresults more_url=\"" + first.substr(at, first.find('"', at) - at) + "\">"
                     "<place place_id=\"9\" boundingbox=\"49,50,14,15\" lat=\"49.5\" lon=\"14.5\" display_name=\"X\" "
                     "class=\"c\" type=\"t\"/></searchresults>";
        }
        return a;
    });
    // The program sets the data epochs at its start; a place converted at epoch 0 would be tens of metres off.
    const long double epoch = settings.InputEpoch;
    settings.InputEpoch = 2024.0L;
    std::vector<int> progress;
    SearchRun run;
    run.Progress = [&](int p) { progress.push_back(p); };
    const SearchOutcome outcome = SearchNominatim("Písek", run, store);
    settings.InputEpoch = epoch;
    EXPECT_FALSE(outcome.Failed);
    EXPECT_EQ(progress, (std::vector<int>{0, 17, 33, 50, 67, 83, 100}));
    // Every strip follows its next page, whose address repeats: its places are not read.  A first page
    // that brings only places already stored does not end its strip.
    ASSERT_EQ(server.requests().size(), 14u);
    EXPECT_EQ(store.Places.size(), 2u);
    const test::Params params = test::QueryOf(server.requests()[0].target);
    EXPECT_EQ(params.at(0), (std::pair<std::string, std::string>{"viewbox", "12.000000001,51.2,13,48.5"}));
    EXPECT_EQ(params.back(), (std::pair<std::string, std::string>{"q", "Pisek Pisek,"}));
    EXPECT_EQ(test::QueryOf(server.requests()[12].target).at(0).second, "18.000000001,51.2,19,48.5");
    EXPECT_NE(server.requests()[1].target.find("&bounded=1&countrycodes=cz"), std::string::npos);
    // Converted to S-JTSK.  Oracle: echo "14.1475 49.3088" | cs2cs +proj=longlat +datum=WGS84 +to
    // +proj=krovak +lat_0=49.5 +lon_0=42.5 +alpha=30.2881397527778 +k=0.9999 +ellps=bessel +pm=ferro
    // +towgs84=570.8,85.7,462.8,4.998,1.587,5.261,3.56 gives -774330.13 -1126053.46 (a 7-parameter
    // shift, good to a metre or two).
    EXPECT_NEAR(double(store.Places[0].Y), 774330.13, 2.0);
    EXPECT_NEAR(double(store.Places[0].X), 1126053.46, 2.0);
}

// Pages numbered by the parameter p of their more_url; page n answers with
// the place ids listed for it and, unless it is the last, a more_url to n + 1.
std::string NumberedPage(const std::string& site, int n, const std::vector<int>& ids, bool last)
{
    std::string body = "<searchresults";
    if (!last)
        body += " more_url=\"" + site + "/search?p=" + std::to_string(n + 1) + "\"";
    body += ">";
    for (const int id : ids)
        body += "<place place_id=\"" + std::to_string(id) + "\" boundingbox=\"49,50,14,15\" lat=\"49.5\" "
                "lon=\"14.5\" display_name=\"P" + std::to_string(id) + "\" class=\"c\" type=\"t\"/>";
    return body + "</searchresults>";
}

int PageOf(const test::StandInQuery& q) { return q.Param("p").empty() ? 1 : std::stoi(q.Param("p")); }

TEST_F(NominatimSearch, APageOfKnownPlacesDoesNotEndItsStrip)
{
    const std::string site = server.baseUrl();
    server.Serve("/search", [site](const test::StandInQuery& q) {
        // Page 2 repeats a place, page 3 brings a new one and is the last.
        const std::vector<std::vector<int>> pages = {{1, 2}, {1}, {3}};
        const int n = PageOf(q);
        test::StandInAnswer a;
        a.body = NumberedPage(site, n, pages.at(static_cast<std::size_t>(n - 1)), n == 3);
        return a;
    });
    EXPECT_FALSE(SearchNominatim("Abc", {}, store).Failed);
    std::set<std::string> ids;
    for (const OsmPlace& p : store.Places)
        ids.insert(p.PlaceId);
    EXPECT_EQ(ids, (std::set<std::string>{"1", "2", "3"}));
    EXPECT_EQ(server.requests().size(), 7u * 3u);
}

TEST_F(NominatimSearch, AServiceThatPagesWithoutEndIsLeftAfterTenPagesWithoutANewPlace)
{
    const std::string site = server.baseUrl();
    server.Serve("/search", [site](const test::StandInQuery& q) {
        test::StandInAnswer a;
        a.body = NumberedPage(site, PageOf(q), {1}, false);
        return a;
    });
    EXPECT_FALSE(SearchNominatim("Abc", {}, store).Failed);
    EXPECT_EQ(store.Places.size(), 1u);
    // The first strip's first page adds the place, then ten pages without; every later strip ten.
    EXPECT_EQ(server.requests().size(), 11u + 6u * 10u);
}

TEST_F(NominatimSearch, AnotherHostInMoreUrlIsNotFollowedAndNoAnswerFails)
{
    server.Serve("/search", std::string("<searchresults more_url=\"http://elsewhere.example/search?x=1\">"
                                        "<place place_id=\"1\" boundingbox=\"49,50,14,15\" lat=\"49.5\" lon=\"14.5\" "
                                        "display_name=\"A\" class=\"c\" type=\"t\"/></searchresults>"));
    EXPECT_FALSE(SearchNominatim("Abc", {}, store).Failed);
    EXPECT_EQ(server.requests().size(), 7u);  // one page per strip

    ServeDrop("/search");
    EXPECT_TRUE(SearchNominatim("Abc", {}, store).Failed);
    EXPECT_TRUE(store.Places.empty());
}

TEST(NominatimQuery, TextWithoutDiacriticsTwiceBlanksKept)
{
    EXPECT_EQ(NominatimQueryText("Písek"), "Pisek Pisek,");
    EXPECT_EQ(NominatimQueryText(" Ústí "), " usti   usti ,");
}

} // namespace
} // namespace zx
