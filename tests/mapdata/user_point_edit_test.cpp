// Registering, editing, moving and deleting single points, and the
// table's edit group, search and terrain heights.
#include "tests/mapdata/store_fixture.h"

#include "mapdata/point_positions.h"
#include "mapdata/point_table.h"
#include "mapdata/user_point_edit.h"
#include "tests/support/fake_services.h"

namespace zx::test {
namespace {

// Every call gets the same coordinate and placeholder texts, so a test can compare stored fields
// with exactly what was typed. The leading space in YText is kept on storing, as the first test
// checks.
PointDialogValues Typed(const char* name, const char* height = "", bool invalid = false)
{
    PointDialogValues v;
    v.YText = " 742000.00";
    v.XText = "1044000.00";
    v.LatitudeText = "lat";
    v.LongitudeText = "lon";
    v.Name = name;
    v.HeightText = height;
    v.Invalid = invalid;
    return v;
}

// Per these cases, DialogHeight keeps a value from 100 to 2000 inclusive and turns everything else
// into 0. That covers 99.99, 2000.01, an empty text and non-numeric text. Spaces around a number
// are accepted, so " 450 " gives 450.
TEST(PointDialog, HeightRule)
{
    const struct {
        const char* typed;
        long double stored;
    } cases[] = {{"", 0.0L},          {"99.99", 0.0L},  {"100", 100.0L},  {"2000", 2000.0L},
                 {"2000.01", 0.0L},   {"345.5", 345.5L}, {"abc", 0.0L},    {" 450 ", 450.0L}};
    for (const auto& c : cases)
        EXPECT_EQ(DialogHeight(c.typed), c.stored) << c.typed;
}

TEST_F(StoreTest, RegisteringStartsADataSetAndStopsAtTheCapacity)
{
    // A file name already set on layer 0 lets the test check that registering a point clears it.
    dataLayers.UserLayerFiles[0] = "old.gpx";
    store->PendingUserPoint = PendingFromJtsk(742000.0L, 1044000.0L);
    // Point records are numbered from 1, so the first registered point lands in Point(1). An
    // invalid dialog leaves the point inactive, and its latitude comes from the pending S-JTSK
    // position.
    ASSERT_TRUE(RegisterUserPoint(*store, dataLayers, Typed("A", "500", true)));
    EXPECT_TRUE(dataLayers.UserLayerFiles[0].empty());
    EXPECT_TRUE(dataLayers.BasicLayerHasPoints);
    EXPECT_FALSE(Point(1).Active);
    EXPECT_EQ(Point(1).Height, 500.0L);
    EXPECT_EQ(Point(1).Y, 742000.0L);
    EXPECT_EQ(Point(1).YText, " 742000.00");
    EXPECT_GT(Point(1).Latitude, 49.0L);

    // Setting the count one below capacity lets the next registration fill the last record. The
    // order list is indexed from 0 but holds 1-based record numbers, so its entry at capacity - 1
    // is capacity. A further registration returns false and leaves both the count and the last
    // record unchanged.
    store->UserPointCount = kUserPointCapacity - 1;
    EXPECT_TRUE(RegisterUserPoint(*store, dataLayers, Typed("last")));
    EXPECT_EQ(store->UserPointCount, kUserPointCapacity);
    EXPECT_EQ(store->UserPointOrder[kUserPointCapacity - 1], kUserPointCapacity);
    EXPECT_FALSE(RegisterUserPoint(*store, dataLayers, Typed("over")));
    EXPECT_EQ(store->UserPointCount, kUserPointCapacity);
    EXPECT_EQ(Point(kUserPointCapacity).Name, "last");
}

TEST_F(StoreTest, EditAndMove)
{
    store->PendingUserPoint = PendingFromJtsk(742000.0L, 1044000.0L);
    RegisterUserPoint(*store, dataLayers, Typed("A", "500"));
    const JTSKUser before = Point(1);
    // An edit takes the name and height but keeps the position. The height "50" is under 100, so
    // the height rule stores 0.
    StoreEditedPoint(*store, 1, Typed("B", "50"));
    EXPECT_EQ(Point(1).Name, "B");
    EXPECT_EQ(Point(1).Height, 0.0L);
    EXPECT_EQ(Point(1).X, before.X);

    // A move takes the position from the new pending point and the four coordinate texts from the
    // dialog, and it recomputes the latitude.
    store->PendingUserPoint = PendingFromJtsk(743000.0L, 1045000.0L);
    PointDialogValues moved = Typed("B", "600");
    moved.YText = " 743000.00";
    moved.XText = "1045000.00";
    moved.LatitudeText = "lat2";
    moved.LongitudeText = "lon2";
    StoreMovedPoint(*store, 1, moved);
    EXPECT_EQ(Point(1).Y, 743000.0L);
    EXPECT_EQ(Point(1).X, 1045000.0L);
    EXPECT_EQ(Point(1).YText, " 743000.00");
    EXPECT_EQ(Point(1).XText, "1045000.00");
    EXPECT_EQ(Point(1).LatitudeText, "lat2");
    EXPECT_EQ(Point(1).LongitudeText, "lon2");
    EXPECT_NE(Point(1).Latitude, before.Latitude);
}

// Five points joined as a ring 1-2-3-4 and a chain 5; list order shuffled.
void Ring(UserPointStore& store)
{
    for (int i = 1; i <= 5; ++i) {
        JTSKUser u;
        u.Name = std::string(1, static_cast<char>('A' + i - 1));
        AddUserPoint(store, u);
    }
    // Both arrays are indexed by record number, and 0 means no neighbour. That gives the ring
    // 1→2→3→4→1, while record 5 has no links at all.
    const int next[] = {0, 2, 3, 4, 1, 0};
    const int previous[] = {0, 4, 1, 2, 3, 0};
    for (int i = 1; i <= 5; ++i)
        store.UserPointLinks[static_cast<std::size_t>(i)] = {previous[i], next[i]};
    // The order list is a permutation of the record numbers 1 to 5.
    const int order[] = {3, 1, 5, 2, 4};
    for (int i = 0; i < 5; ++i)
        store.UserPointOrder[static_cast<std::size_t>(i)] = order[i];
    store.BasicLayerHasLines = true;
}

TEST_F(StoreTest, DeletingKeepsTheListAPermutationAndTheRingClosed)
{
    Ring(*store);
    // Deleting B shifts C, D and E down by one record. Every link and order entry above 2 is
    // renumbered to match.
    DeleteUserPoint(*store, 2);
    ASSERT_EQ(store->UserPointCount, 4);
    // Records C, D, E moved down to 2, 3, 4.
    EXPECT_EQ(Point(2).Name, "C");
    EXPECT_EQ(Point(4).Name, "E");
    // The ring A-C-D closes round the gap: A.next = C (now 2), C.previous = A.
    EXPECT_EQ(Link(1).Next, 2);
    EXPECT_EQ(Link(2).Previous, 1);
    // D, now record 3, still points on to A, and A points back to it, so the ring stays closed.
    EXPECT_EQ(Link(3).Next, 1);
    EXPECT_EQ(Link(1).Previous, 3);
    // E, now record 4, keeps its empty links.
    EXPECT_EQ(Link(4).Previous, 0);
    EXPECT_EQ(Link(4).Next, 0);
    // Worked through: the old order is {3,1,5,2,4}. Dropping 2 and lowering each number above 2 by
    // one gives {2,1,4,3}.
    const std::int32_t expected[] = {2, 1, 4, 3};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(store->UserPointOrder[static_cast<std::size_t>(i)], expected[i]);
}

// Per these cases, latitude 48.5 to 51.2 and longitude 12 to 19 pass inclusively. Minutes and
// seconds may be empty, and 19° 0' 0.1" is already outside. An empty degree field or non-numeric
// minutes give BadValues instead.
TEST_F(StoreTest, TableEditorBoundsAndNewPoint)
{
    const struct {
        const char *latD, *latM, *latS, *lonD, *lonM, *lonS;
        TableEditorCheck check;
    } cases[] = {
        {"48.5", "", "", "12", "", "", TableEditorCheck::Ok},
        {"51.2", "", "", "19", "", "", TableEditorCheck::Ok},
        {"50", "5", "", "14", "30", "15.5", TableEditorCheck::Ok},
        {"48.49999", "", "", "14", "", "", TableEditorCheck::OutsideRepublic},
        {"50", "", "", "19", "0", "0.1", TableEditorCheck::OutsideRepublic},
        {"", "", "", "14", "", "", TableEditorCheck::BadValues},
        {"50", "x", "", "14", "", "", TableEditorCheck::BadValues},
    };
    for (const auto& c : cases) {
        TableEditorValues v;
        v.LatDegrees = c.latD;
        v.LatMinutes = c.latM;
        v.LatSeconds = c.latS;
        v.LonDegrees = c.lonD;
        v.LonMinutes = c.lonM;
        v.LonSeconds = c.lonS;
        long double lat = 0.0L, lon = 0.0L;
        EXPECT_EQ(CheckTableEditor(v, lat, lon), c.check) << c.latD << " " << c.lonD << " " << c.lonS;
    }

    TableEditorValues v;
    v.LatDegrees = "50";
    v.LonDegrees = "14";
    v.Name = "";
    v.HeightText = "321";
    // With true and record 0, a new record is added, and its number is returned.
    const int r = StoreTableEditor(*store, v, true, 0);
    ASSERT_EQ(r, 1);
    // An empty name on a new point becomes "nový bod". The typed height 321 is not stored, and
    // CheckTableEditor's work shows in v, whose empty minutes now read "0".
    EXPECT_EQ(Point(1).Name, "nový bod");
    EXPECT_EQ(Point(1).Height, 0.0L);
    EXPECT_EQ(v.LatMinutes, "0");
    EXPECT_EQ(Point(1).YText.size(), 9u);  // "%9.2f"

    // An existing point with an empty name becomes "bezejmenný"; the height as typed.
    v.Name = "";
    v.HeightText = "12.5";
    // With false and record 1, the existing record is rewritten in place, and the same record
    // number is returned.
    ASSERT_EQ(StoreTableEditor(*store, v, false, 1), 1);
    EXPECT_EQ(Point(1).Name, "bezejmenný");
    EXPECT_EQ(Point(1).Height, 12.5L);
}

std::vector<PointTableRow> Rows(std::initializer_list<std::pair<const char*, const char*>> texts)
{
    std::vector<PointTableRow> rows;
    int r = 0;
    for (auto [name, description] : texts)
        rows.push_back({++r, std::to_string(r), name, description});
    return rows;
}

TEST(PointTableSearch, FirstNextWrapAndNothing)
{
    const auto rows = Rows({{"kostel", ""}, {"most", "u kostela"}, {"Kostelec", ""}});
    TableSearch s;
    // The search state s carries FoundRow between calls. Passing true starts at row 1, and false
    // goes on after the last hit. Column 1 is the name and column 2 the description.
    TableSearchHit hit = FindPointInRows(rows, "kostel", true, s);
    EXPECT_EQ(hit.Row, 1);
    EXPECT_EQ(hit.Column, 1);
    hit = FindPointInRows(rows, "kostel", false, s);
    EXPECT_EQ(hit.Row, 2);
    EXPECT_EQ(hit.Column, 2);
    hit = FindPointInRows(rows, "kostel", false, s);
    EXPECT_EQ(hit.Row, 3);  // letters a..z matched whatever their case
    // After the last row the search goes on at row 1.
    hit = FindPointInRows(rows, "kostel", false, s);
    EXPECT_EQ(hit.Row, 1);
    // Changed to a text nothing holds: one pass, then an end without a message.
    hit = FindPointInRows(rows, "hrad", false, s);
    EXPECT_EQ(hit.Row, 0);
    EXPECT_FALSE(hit.NothingFromFirst);
    EXPECT_EQ(s.FoundRow, 0);
    // Only a search started from the first row that finds nothing sets NothingFromFirst.
    hit = FindPointInRows(rows, "hrad", true, s);
    EXPECT_TRUE(hit.NothingFromFirst);
    // Accented capitals differ from their small letters.
    EXPECT_EQ(FindPointInRows(Rows({{"Řeka", ""}}), "řeka", true, s).Row, 0);
}

// The stored height is round(h × 100 + 0.5) / 100: a grid height between
// two centimetres goes up to the next one, 0 (no data) stays 0.
TEST_F(StoreTest, TerrainHeightsRoundUpByHalfACentimetre)
{
    FakeTerrain terrain;
    const struct {
        long double grid, stored;
    } cases[] = {{345.671L, 345.68L}, {345.0L, 345.0L}, {345.001L, 345.01L}, {345.009L, 345.01L}, {0.0L, 0.0L}};
    JTSKUser point;
    point.Latitude = 50.0L;
    point.Longitude = 14.0L;
    AddUserPoint(*store, point);
    for (const auto& c : cases) {
        terrain.height = c.grid;
        FillTerrainHeights(*store);
        EXPECT_EQ(Point(1).Height, c.stored) << static_cast<double>(c.grid);
    }
}

TEST_F(StoreTest, TerrainHeightsOnlyInsideTheGridBox)
{
    FakeTerrain terrain;
    terrain.height = 345.671L;
    JTSKUser inside, outside;
    inside.Latitude = 50.0L;
    inside.Longitude = 14.0L;
    // A latitude of 48 lies outside the terrain grid box. The point keeps its height of 200, and
    // the terrain is asked only once, for the inside point.
    outside.Latitude = 48.0L;
    outside.Longitude = 14.0L;
    outside.Height = 200.0L;
    AddUserPoint(*store, inside);
    AddUserPoint(*store, outside);
    FillTerrainHeights(*store);
    EXPECT_EQ(Point(1).Height, 345.68L);
    EXPECT_EQ(Point(2).Height, 200.0L);
    ASSERT_EQ(terrain.calls.size(), 1u);
    // The single lookup is made by geographic coordinates, not by S-JTSK.
    EXPECT_FALSE(terrain.calls[0].byJtsk);
}

} // namespace
} // namespace zx::test
