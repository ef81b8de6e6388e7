/*
 * Tests the gazetteer KML readers and SearchGazetteerKml against the fixture's server. Each pass
 * asks an address query (type=adr) and a name query. Their placemarks become address rows, or name
 * rows with a five-point ring and its centre. The address set is capped at 100 rows, and passes
 * repeat while the answers come back empty.
 */
#include "online/gazetteer_search.h"

#include "tests/online/online_fixture.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

class GazetteerSearch : public test::OnlineTest {
protected:
    GazetteerStore store;
};

TEST_F(GazetteerSearch, AddressRowsWithTheirSpecificationAndWholeCoordinates)
{
    ASSERT_TRUE(ReadGazetteerAddresses(Answer("search/gazetteer_addresses.kml"), store));
    ASSERT_EQ(store.Addresses.size(), 3u);  // the row whose coordinates do not read is left out
    const struct {
        const char* text;
        const char* detail;
        long double x, y;
    } rows[] = {
        {"Lhota evid.č. 7", "Lhota", 1043000.5L, 745000.12L},  // "? " rebuilt: digits and " evid.č." gone
        {"Horní 12", "Horní", 1000000.0L, 700000.0L},
        {"Vodičkova 681/14", "Praha 1, Nové Město", 1043500.25L, 743200.75L},
    };
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(store.Addresses[k].Text, rows[k].text);
        EXPECT_EQ(store.Addresses[k].Specification, rows[k].detail);
        EXPECT_EQ(store.Addresses[k].X, rows[k].x);
        EXPECT_EQ(store.Addresses[k].Y, rows[k].y);
    }
}

TEST_F(GazetteerSearch, NameRowsWithRingCentreAndSpecification)
{
    ASSERT_TRUE(ReadGazetteerNames(Answer("search/gazetteer_names.kml"), store));
    ASSERT_EQ(store.Names.size(), 2u);
    const GazetteerName& district = store.Names[0];
    EXPECT_EQ(district.Specification, "Okres  Středočeský kraj");
    // The ring is closed: its fifth point repeats the first.
    EXPECT_EQ(district.RingY, (std::array<long double, 5>{905000, 905000, 904000, 904000, 905000}));
    EXPECT_EQ(district.RingX, (std::array<long double, 5>{1075000, 1074000, 1074000, 1075000, 1075000}));
    // The centre lies halfway across the ring: X (1075000 + 1074000) / 2 = 1074500 and Y (905000 +
    // 904000) / 2 = 904500.
    EXPECT_EQ(district.CentreX, 1074500.0L);
    EXPECT_EQ(district.CentreY, 904500.0L);
    // Decimals stay: the service's values are read whole, not stripped of their point.
    EXPECT_EQ(store.Names[1].Specification, "Obec  Praha-západ");
    EXPECT_EQ(store.Names[1].RingY[2], 744000.5L);
    EXPECT_EQ(store.Names[1].CentreX, 1044500.25L);
}

TEST_F(GazetteerSearch, AHundredPlacemarksFillTheSetAndSayNoMoreCanBeShown)
{
    const auto answer = [](int placemarks) {
        std::string kml = "<kml><Document>";
        for (int k = 0; k < placemarks; ++k)
            kml += "<Placemark><name>A " + std::to_string(k) + "</name><description><![CDATA[s]]></description>"
                   "<Point><coordinates>-700000,-1000000</coordinates></Point></Placemark>";
        return kml + "</Document></kml>";
    };
    // 99 placemarks fit, 100 fill the set and already count as too many, and 130 are cut to 100.
    for (const auto& [placemarks, rows, tooMany] : {std::tuple{99, 99u, false}, {100, 100u, true}, {130, 100u, true}}) {
        const std::string kml = answer(placemarks);
        server.Serve("/php/gazet/index.php", [kml](const test::StandInQuery& q) {
            test::StandInAnswer a;
            // Only the address query gets the placemarks; the name query gets an empty document.
            a.body = q.Param("type") == "adr" ? kml : "<kml><Document/></kml>";
            return a;
        });
        const SearchOutcome outcome = SearchGazetteerKml("Lhota", {}, store);
        EXPECT_FALSE(outcome.Failed);
        EXPECT_EQ(store.Addresses.size(), rows);
        EXPECT_EQ(outcome.TooMany, tooMany) << placemarks;
    }
}

TEST_F(GazetteerSearch, EmptyAnswersAreAskedElevenPassesASilentServiceOnce)
{
    // An empty body makes the search fail after 11 passes, each with 2 queries asked twice: 44
    // requests.
    server.Serve("/php/gazet/index.php", std::string(""));
    const SearchOutcome empty = SearchGazetteerKml("Lhota", {}, store);
    EXPECT_TRUE(empty.Failed);
    EXPECT_TRUE(store.Addresses.empty() && store.Names.empty());
    // Each pass: both queries, each asked again once for its empty answer.
    EXPECT_EQ(server.requests().size(), 11u * 4u);

    test::HttpStandIn silent;
    // A second server whose connections drop serves as the gazetteer; a dropped connection ends
    // the search after a single pass instead of the 11 that empty answers get.
    serviceCatalogue.Gazetteer = silent.baseUrl();
    ServeFileOrDrop(silent, "/php/gazet/index.php", nullptr);
    EXPECT_TRUE(SearchGazetteerKml("Lhota", {}, store).Failed);
    EXPECT_EQ(silent.requests().size(), 4u);  // one pass: each query by both transports
}

TEST_F(GazetteerSearch, QueriesCarryTheTrimmedTextEscaped)
{
    server.Serve("/php/gazet/index.php", Answer("search/gazetteer_names.kml"));
    // Leading and trailing blanks are removed before encoding; the address query adds type=adr
    // ahead of q, and the name query does not.
    SearchGazetteerKml("  Velká Bíteš ", {}, store);
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[0].target, "/php/gazet/index.php?format=kml&type=adr&q=Velk%C3%A1%20B%C3%ADte%C5%A1");
    EXPECT_EQ(server.requests()[1].target, "/php/gazet/index.php?format=kml&q=Velk%C3%A1%20B%C3%ADte%C5%A1");
}

} // namespace
} // namespace zx
