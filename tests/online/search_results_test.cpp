/*
 * Checks the search result stores: handing a chosen row over to the map, sorting rows by a ranking
 * function, the two texts shown for each row, writing and reading the result file, and turning
 * rows into waypoints. Most tests start from Filled(), which holds rows of every kind at once.
 * They then set ResultKind, or pass a kind, to choose which store the functions under test read.
 * The file tests also check that the reader either loads a whole file or changes nothing.
 */
#include "online/search_result_file.h"
#include "online/search_rows.h"
#include "online/search_stores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zx {
namespace {

// Builds a name whose ring is a closed 1000 by 1000 square, with (x0, y0) as its largest corner
// and the centre 500 in from each side. For Jinonice at 1045000.25, 745000.5 the ring spans x
// 1044000.25 to 1045000.25, and the centre is 1044500.25, 745000.0.
GazetteerName Name(const char* text, long double x0, long double y0)
{
    GazetteerName n;
    n.Text = text;
    n.Specification = "Obec  Praha-západ";
    // Corner 1 is (x0, y0) and corner 3 is (x0 - 1000, y0 - 1000); the five points close the ring
    // on its first corner.
    n.RingX = {x0, x0 - 1000, x0 - 1000, x0, x0};
    n.RingY = {y0, y0, y0 - 1000, y0 - 1000, y0};
    n.CentreX = x0 - 500;
    n.CentreY = y0 - 500;
    return n;
}

// One state with rows of every kind, values with decimals, Czech letters and blanks.
SearchState Filled()
{
    SearchState s;
    s.Input = {"Nová Ves", "Dlouhá", "Praha", "12", "745", "Libeň", "1234", "5", 2, true};
    // Address k adds k to both coordinates, so address 2 lies at 1043002.5, 745002.25. The
    // hand-over test checks exactly these values.
    for (int k = 1; k <= 4; ++k)
        s.Gazetteer.Addresses.push_back({"Adresa " + std::to_string(k), "Praha 1", 1043000.5L + k, 745000.25L + k});
    s.Gazetteer.Names = {Name("Jinonice", 1045000.25L, 745000.5L), Name("Řeporyje", 1048000, 750000)};
    for (int k = 1; k <= 3; ++k) {
        OsmPlace p;
        p.PlaceId = std::to_string(100 + k);
        p.Latitude = 50.0L + k / 10.0L;
        p.Longitude = 14.4L;
        p.X = 1040000.125L + k;
        p.Y = 740000.0L;
        p.RingLatitude = {50.1L, 50.1L, 50.0L, 50.0L, 50.1L};
        p.RingLongitude = {14.3L, 14.5L, 14.5L, 14.3L, 14.3L};
        p.DisplayName = "Místo " + std::to_string(k);
        p.Class = "place";
        p.Type = "village";
        s.Osm.Places.push_back(p);
    }
    // The first row's extent is empty and the second has four numbers; the layout test shows an
    // empty extent written as four zeros. Total 42 deliberately differs from the row count, so the
    // file must keep both.
    s.Geonames.Rows = {{"Z", 993683.272L, 814757.322L, {}, "Ahníkov (Hagensdorf)", "zaniklá osada", "okres Chomutov"},
                       {"77", 1004500, 895500, {895000, 1004000, 896000, 1005000}, "Aš", "obec", "okr. Cheb"}};
    s.Geonames.Total = 42;
    s.AddressPoints.Rows = {{"a1", 1044000.5L, 746000.5L, {1, 2, 3, 4}, "Praha", "Dlouhá", "745", "12", "obec Praha"}};
    s.AddressPoints.Total = 1;
    s.Parcels.Rows = {{"", 1045000, 745000, {}, "1234/5", "pozemková", "orná půda", "http://x/p", "1520"}};
    s.Parcels.Total = 1;
    s.CadastralAreas.Rows = {{"", "730955", "Libeň", "Praha (Hlavní město Praha)", "http://x/k", 1042000, 741000, {}}};
    s.CadastralAreas.Total = 1;
    return s;
}

TEST(SearchHandOver, EachKindHandsItsRowAndRemembersIt)
{
    SearchState s = Filled();
    s.ResultKind = kGazetteerKind;
    // Row 5 of four addresses is name 1: its extent from ring corners 3 and 1.
    const SearchHandOver name = SelectSearchResult(s, 5);
    // For Jinonice, corner 3 gives A = 1044000.25 and C = 744000.5, and corner 1 gives B =
    // 1045000.25 and D = 745000.5. Selected keeps the row's number within its own list: 1 for the
    // first name, then 2 for the second address.
    EXPECT_TRUE(name.Call);
    EXPECT_FALSE(name.IsPoint);
    EXPECT_EQ(s.Gazetteer.Selected, 1);
    EXPECT_EQ(name.A, 1044000.25L);
    EXPECT_EQ(name.B, 1045000.25L);
    EXPECT_EQ(name.C, 744000.5L);
    EXPECT_EQ(name.D, 745000.5L);
    const SearchHandOver address = SelectSearchResult(s, 2);
    // A point hands its x in A and its y in C: 1043000.5 + 2 and 745000.25 + 2.
    EXPECT_TRUE(address.IsPoint);
    EXPECT_EQ(address.A, 1043002.5L);
    EXPECT_EQ(address.C, 745002.25L);
    EXPECT_EQ(s.Gazetteer.Selected, 2);

    s.ResultKind = kCadastralAreaKind;
    // A cadastral area goes over as a point of kind 6, with B left at zero.
    const SearchHandOver area = SelectSearchResult(s, 1);
    EXPECT_TRUE(area.Call && area.IsPoint);
    EXPECT_EQ(area.Kind, 6);
    EXPECT_EQ(area.A, 1042000.0L);
    EXPECT_EQ(area.B, 0.0L);
    EXPECT_EQ(area.C, 741000.0L);

    s.ResultKind = kOsmKind;
    // Filled holds three places, so row 4 hands nothing over, and the state without results never
    // does.
    EXPECT_FALSE(SelectSearchResult(s, 4).Call);  // beyond the rows
    s.ResultKind = kNoResults;
    EXPECT_FALSE(SelectSearchResult(s, 1).Call);
}

// Byte order as the collation: each text's rank is the number of smaller texts.
std::vector<int> PlainRanks(const std::vector<std::string>& texts)
{
    // The count uses strict less-than, so equal texts share one rank; the sort must then break
    // such ties itself.
    std::vector<int> ranks;
    for (const std::string& text : texts)
        ranks.push_back(int(std::count_if(texts.begin(), texts.end(), [&](const std::string& o) { return o < text; })));
    return ranks;
}

TEST(SearchSort, EqualNamesKeepTheirFormerRowsAsTextAndEntriesMoveWithTheirRows)
{
    SearchState s;
    s.ResultKind = kGeonamesKind;
    for (int k = 1; k <= 10; ++k) {
        GeonameRow row;
        row.Id = std::to_string(k);
        // Rows 9 and 10 are Lhota, the other even rows are Beroun and the other odd rows carry the
        // marked Zbraslav name. In byte order Beroun comes before Lhota, and Lhota before
        // Zbraslav.
        row.Name = k == 9 || k == 10 ? "Lhota" : (k % 2 ? "Zbraslav @[[1]]" : "Beroun");
        row.X = 1000000 + k;
        s.Geonames.Rows.push_back(row);
    }
    const std::vector<int> order = SortedRowOrder(s, kGeonamesKind, 0, PlainRanks);
    // Beroun 2,4,6,8; Lhota 10 before 9 (row numbers compared as text); then the odd rows.
    EXPECT_EQ(order, (std::vector<int>{2, 4, 6, 8, 10, 9, 1, 3, 5, 7}));
    // Afterwards row r holds the former row order[r], and its Id and X travel with it.
    ApplyRowOrder(s, kGeonamesKind, order);
    for (std::size_t r = 0; r < order.size(); ++r) {
        EXPECT_EQ(s.Geonames.Rows[r].Id, std::to_string(order[r]));  // markers in a name do not scramble the store
        EXPECT_EQ(s.Geonames.Rows[r].X, 1000000 + order[r]);
    }
    // An order that is no permutation of the rows moves nothing.
    const std::vector<GeonameRow> before = s.Geonames.Rows;
    // The bad orders, in turn: a repeated 1, a 0 where row numbers start at 1, an 11 beyond ten
    // rows, and a list shorter than the rows. Each one must leave every row in place.
    for (const std::vector<int>& bad : {std::vector<int>{1, 1, 2, 3, 4, 5, 6, 7, 8, 9}, std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                                        std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11}, std::vector<int>{2, 1}}) {
        ApplyRowOrder(s, kGeonamesKind, bad);
        for (std::size_t r = 0; r < before.size(); ++r)
            EXPECT_EQ(s.Geonames.Rows[r].Id, before[r].Id);
    }
}

TEST(SearchSort, AddressPointsByLocalityThenAddress)
{
    SearchState s;
    s.ResultKind = kAddressPointKind;
    s.AddressPoints.Rows = {{"1", 0, 0, {}, "", "Dlouhá", "5", "", "obec Praha"},
                            {"2", 0, 0, {}, "", "Dlouhá", "3", "", "obec Brno"},
                            {"3", 0, 0, {}, "", "Dlouhá", "1", "", "obec Praha"}};
    // With key 1, locality "obec Brno" (row 2) comes first; within Praha, number 1 (row 3) comes
    // before number 5 (row 1).
    EXPECT_EQ(SortedRowOrder(s, kAddressPointKind, 1, PlainRanks), (std::vector<int>{2, 3, 1}));
    // The fourth field is empty, so no slash follows the number; in Filled both fields give
    // "Dlouhá 745/12".
    EXPECT_EQ(ResultRowTexts(s, kAddressPointKind, 1).first, "Dlouhá 5");
}

TEST(SearchRows, TextsOfEachKind)
{
    SearchState s = Filled();
    // With the locality cut down to "obec ", the second text falls back to the fixed "nelze
    // určit".
    s.AddressPoints.Rows[0].Locality = "obec ";
    const struct {
        int kind, row;
        const char* first;
        const char* second;
    } cases[] = {
        {kGazetteerKind, 4, "Adresa 4", "Praha 1"},
        {kGazetteerKind, 6, "Řeporyje", "Obec  Praha-západ"},
        {kOsmKind, 2, "Místo 2", "place/village"},
        {kGeonamesKind, 1, "Ahníkov (Hagensdorf)", "zaniklá osada (okres Chomutov)"},
        {kAddressPointKind, 1, "Dlouhá 745/12", "nelze určit"},
        {kParcelKind, 1, "1234/5", "pozemková / orná půda / 1520"},
        {kCadastralAreaKind, 1, "Libeň", "Praha (Hlavní město Praha)"},
    };
    for (const auto& c : cases) {
        // Gazetteer row 6 is the second name, after four addresses. Parcel texts join their fields
        // with " / ", and geonames put the district in brackets after the type.
        const auto [first, second] = ResultRowTexts(s, c.kind, c.row);
        EXPECT_EQ(first, c.first) << c.kind;
        EXPECT_EQ(second, c.second) << c.kind;
    }
}

TEST(SearchResultFile, EveryKindWrittenReadAndWrittenAgainIsByteEqual)
{
    // The loop takes every value from kGazetteerKind to kCadastralAreaKind. A second write equal
    // byte for byte to the first shows that reading keeps every written field, decimals included.
    for (int kind = kGazetteerKind; kind <= kCadastralAreaKind; ++kind) {
        SearchState s = Filled();
        s.ResultKind = kind;
        const std::string file = WriteSearchResultFile(s);
        ASSERT_FALSE(file.empty());
        SearchState loaded;
        // An empty message means the file was read; any other text is the error reported to the
        // user.
        ASSERT_EQ(ReadSearchResultFile(file, loaded), "") << kind;
        EXPECT_EQ(loaded.ResultKind, kind);
        EXPECT_EQ(WriteSearchResultFile(loaded), file) << kind;
        EXPECT_EQ(ResultRowCount(loaded, kind), ResultRowCount(s, kind));
    }
}

TEST(SearchResultFile, LayoutOfTheGazetteerAndGeonamesKinds)
{
    SearchState s = Filled();
    s.ResultKind = kGazetteerKind;
    s.Gazetteer.Addresses.resize(2);
    s.Gazetteer.Names.resize(1);
    const std::string file = WriteSearchResultFile(s);
    std::size_t lines = 0;
    for (std::size_t at = file.find("\r\n"); at != std::string::npos; at = file.find("\r\n", at + 2))
        ++lines;
    // The prefix is kind 1, the input text and the counts "2 1", followed by three lines for each
    // address. That is nine lines, so the one name takes the remaining eight of the 17.
    EXPECT_EQ(lines, 17u);
    EXPECT_TRUE(file.starts_with("1\r\nNová Ves\r\n2 1\r\nAdresa 1\r\nPraha 1\r\n1043001.5 745001.25\r\n")) << file;

    s.ResultKind = kGeonamesKind;
    s.Geonames.Rows.resize(1);
    // After one row, the line "1 42" gives the row count and the stored Total. The row follows
    // with its id, name, type and district, then its x and y. The empty extent is written as four
    // zeros, each followed by a blank.
    EXPECT_EQ(WriteSearchResultFile(s), "3\r\nNová Ves\r\n2\r\n1\r\n1 42\r\nZ\r\nAhníkov (Hagensdorf)\r\n"
                                        "zaniklá osada\r\nokres Chomutov\r\n993683.272 814757.322\r\n0 0 0 0 \r\n");
}

TEST(SearchResultFile, ADamagedFileLeavesTheStoresAsTheyWere)
{
    SearchState s = Filled();
    s.ResultKind = kGeonamesKind;
    const std::string good = WriteSearchResultFile(s);
    const struct {
        std::string file;
        const char* where;
    } cases[] = {
        {good.substr(0, good.rfind("\r\n", good.size() - 3) + 2), "soubor končí předčasně"},
        {"3\r\nA\r\n0\r\n0\r\n1501 0\r\n", "počet záznamů"},
        {"7\r\n", "řádek 1"},
        {"3\r\nA\r\n0\r\n0\r\n1 1\r\nZ\r\nA\r\nB\r\nC\r\n1,5 2\r\n0 0 0 0\r\n", "řádek 10"},
        {good + "navíc\r\n", "další údaje"},
        {"", "řádek 1"},
    };
    for (const auto& c : cases) {
        // The target starts as the OSM kind with Filled's rows. If ResultKind, the two geonames
        // rows and the input text all survive each failure, no half-read file has reached the
        // state.
        SearchState target = Filled();
        target.ResultKind = kOsmKind;
        const std::string message = ReadSearchResultFile(c.file, target);
        EXPECT_NE(message.find("Soubor vyhledaných dat je poškozený"), std::string::npos);
        EXPECT_NE(message.find(c.where), std::string::npos) << message;
        EXPECT_EQ(target.ResultKind, kOsmKind);
        EXPECT_EQ(target.Geonames.Rows.size(), 2u);
        EXPECT_EQ(target.Input.Text, "Nová Ves");
    }
}

TEST(SearchResultWaypoints, EachKindsNameCommentAndDescription)
{
    SearchState s = Filled();
    s.ResultKind = kParcelKind;
    const std::vector<SearchWaypoint> parcel = SearchResultWaypoints(s);
    ASSERT_EQ(parcel.size(), 1u);
    EXPECT_EQ(parcel[0].Name, "Parcelní číslo 1234/5");
    EXPECT_EQ(parcel[0].Comment, "k.ú. Libeň, pozemková parcela");
    EXPECT_EQ(parcel[0].Description, "orná půda, výměra 1520 m2");
    // The position comes from the row's x and y, converted to latitude and longitude, so only a
    // tolerance of 0.05 degrees is checked.
    EXPECT_NEAR(double(parcel[0].Latitude), 50.08, 0.05);
    EXPECT_NEAR(double(parcel[0].Longitude), 14.42, 0.05);

    s.ResultKind = kGazetteerKind;
    // Four addresses and two names give six waypoints.
    EXPECT_EQ(SearchResultWaypoints(s).size(), 6u);  // addresses, then names at their centres
    s.ResultKind = kOsmKind;
    EXPECT_EQ(SearchResultWaypoints(s)[1].Latitude, s.Osm.Places[1].Latitude);  // the stored WGS84 position
    s.ResultKind = kCadastralAreaKind;
    // Cadastral areas give no waypoints at all.
    EXPECT_TRUE(SearchResultWaypoints(s).empty());
}

} // namespace
} // namespace zx
