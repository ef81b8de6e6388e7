// The selection of identical points from an Ident.bin fixture: the band
// window, the limits on their bounds, the frame, the 400 nearest, the ticks
// by the indication limit, and the list file written and read back.

#include "localparams/ident_selection.h"

#include "core/etrs_jtsk.h"
#include "core/vincenty_distance.h"
#include "localparams/geo_distance.h"
#include "localparams/idb_file.h"
#include "tests/support/ident_bin_writer.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zx::test {
namespace {

constexpr long double kCentreX = 1045000.0L, kCentreY = 742500.0L;  // the middle of band 68

IdentBinPoint DatabasePoint(const std::string& id, long double x, long double y, long double mxy = 1.0L,
                            long double deltaH = 0.1L)
{
    IdentBinPoint p;
    p.id = id;
    p.type = "TB";
    IdentBinRecord& r = p.record;
    r.Id = id;
    r.Usable = true;
    r.X = x;
    r.Y = y;
    r.H = 350.0L;
    JtskBpvToEtrs89(r.B, r.L, r.h, x, y, r.H);
    r.DeltaH = deltaH;
    r.Mxy = mxy;
    return p;
}

IdentSearch SearchAround(long double radiusKm)
{
    IdentSearch s;
    s.Centre = CentreAt(kCentreX, kCentreY, 450);
    s.RadiusKm = radiusKm;
    return s;
}

std::vector<std::string> Names(const IdentSelection& selection)
{
    std::vector<std::string> names;
    for (const IdentPoint& p : selection.Points)
        names.push_back(p.Name);
    return names;
}

TEST(IdentBandWindow, CoversTheRadiusAndMovesAtTheEnds)
{
    struct Case {
        long double y, radiusKm;
        int first, last;
    };
    const Case cases[] = {
        {kCentreY, 4, 67, 70},     // e = 1
        {kCentreY, 10, 66, 71},    // e = 2: bands c − 2 .. c + 2 and the first record of c + 3
        {kCentreY, 20, 64, 73},    // e = 4 (not 3): a 20 km radius needs four 5 km bands
        {kCentreY, 30, 62, 75},    // e = 6
        {kCentreY, 0, 67, 70},
        {407000, 10, 0, 5},        // band 1, window −1 .. 4 moved up to 0 .. 5
        {950000, 10, 105, 111},    // band 110: moved down
        {kCentreY, 900, 0, 111},   // wider than the file: all of it
    };
    for (const Case& c : cases) {
        int first = -1, last = -1;
        IdentBandWindow(c.y, c.radiusKm, first, last);
        EXPECT_EQ(first, c.first) << c.y << " " << c.radiusKm;
        EXPECT_EQ(last, c.last) << c.y << " " << c.radiusKm;
    }
}

class IdentSelectionTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.file("Ident.bin").string();
};

TEST_F(IdentSelectionTest, LimitsRadiusAndCancelledPointsOnTheirBounds)
{
    std::vector<IdentBinPoint> points = {
        DatabasePoint("A", kCentreX + 1000, kCentreY),
        DatabasePoint("ON_RADIUS", kCentreX, kCentreY + 4000),           // exactly 4 km
        DatabasePoint("BEYOND", kCentreX, kCentreY - 4000.01L),
        DatabasePoint("MXY_LIMIT", kCentreX - 500, kCentreY, 20.0L),      // |Mxy| = 20 cm qualifies
        DatabasePoint("MXY_OVER", kCentreX - 600, kCentreY, 20.001L),
        DatabasePoint("DNV_LIMIT", kCentreX - 700, kCentreY, 1.0L, -0.7L),  // |dNV| = 0.7 m qualifies
        DatabasePoint("DNV_OVER", kCentreX - 800, kCentreY, 1.0L, 0.7001L),
        DatabasePoint("CANCELLED", kCentreX + 200, kCentreY),
        DatabasePoint("TICK_3.000", kCentreX + 300, kCentreY + 100, 3.0L),
        DatabasePoint("NOTICK3.001", kCentreX + 400, kCentreY + 100, 3.001L),
        DatabasePoint("FAR_BAND", kCentreX, kCentreY + 30000),
    };
    points[7].record.Usable = false;
    WriteIdentBin(path, points);
    const IdentSelection s = LoadIdentPointsFromDatabase(path, SearchAround(4));
    ASSERT_EQ(s.Status, IdentBinStatus::Ok);
    // In file order: band after band.
    EXPECT_EQ(Names(s), (std::vector<std::string>{"A", "MXY_LIMIT", "DNV_LIMIT", "TICK_3.000", "NOTICK3.001",
                                                  "ON_RADIUS"}));
    EXPECT_TRUE(s.Points[3].Tick);
    EXPECT_FALSE(s.Points[4].Tick);
    EXPECT_FALSE(s.Points[1].Tick);  // 20 cm: listed, not ticked
    EXPECT_EQ(s.Points[0].Tick, s.Points[0].Used);
    // The derived values of an entry: S-JTSK/05, the standard chain's ETRS89
    // (the database values came from it: no difference) and the distance.
    EXPECT_NEAR(s.Points[0].Distance, 1000.0L, 1e-9L);
    EXPECT_GT(s.Points[0].X05, 6000000.0L);
    EXPECT_LT(s.Points[0].DPos, 1e-4L);
    EXPECT_EQ(IdentListItemText(4, s.Points[3]), "[4] TICK_3.000/  3.000 cm");
}

// Above 10 km the old band window was narrower than the radius.
TEST_F(IdentSelectionTest, PointsAcrossTheWholeRadiusOfALargeSearch)
{
    WriteIdentBin(path, {DatabasePoint("WEST", kCentreX, kCentreY + 17500), DatabasePoint("EAST", kCentreX, kCentreY - 19000),
                         DatabasePoint("OUT", kCentreX, kCentreY + 21000)});
    EXPECT_EQ(Names(LoadIdentPointsFromDatabase(path, SearchAround(20))), (std::vector<std::string>{"EAST", "WEST"}));
}

TEST_F(IdentSelectionTest, KeepsTheFourHundredNearestInListOrder)
{
    std::vector<IdentBinPoint> points;
    // 400 points on rings of 100 m .. 4000 m, then the 401st and 402nd.
    for (int i = 0; i < 400; ++i) {
        const long double d = 100.0L + 10.0L * (i / 2);
        points.push_back(DatabasePoint("R" + std::to_string(i), kCentreX + (i % 2 ? d : -d), kCentreY));
    }
    const long double farthest = 100.0L + 10.0L * 199;
    points.push_back(DatabasePoint("TIE", kCentreX, kCentreY + farthest));      // as far: dropped
    points.push_back(DatabasePoint("NEAR", kCentreX, kCentreY + 50));         // nearer: takes the farthest's place
    WriteIdentBin(path, points);
    const IdentSelection s = LoadIdentPointsFromDatabase(path, SearchAround(4));
    EXPECT_EQ(s.Qualified, 402);
    ASSERT_EQ(s.Points.size(), 400u);
    // R398 is the first of the two farthest (R398, R399): NEAR replaces it in place.
    EXPECT_EQ(s.Points[398].Name, "NEAR");
    EXPECT_EQ(s.Points[399].Name, "R399");
    const std::vector<std::string> names = Names(s);
    EXPECT_EQ(std::count(names.begin(), names.end(), "TIE"), 0);
    // More than 400 qualified and the farthest kept lies 2.09 km out of 4, within
    // 0.7 · R: the radius shrinks to the whole kilometre above it.
    EXPECT_TRUE(s.RadiusShrunk);
    EXPECT_EQ(s.ShrunkRadiusKm, 3.0L);
}

TEST_F(IdentSelectionTest, ManyPointsCloseByShrinkTheRadius)
{
    std::vector<IdentBinPoint> points;
    for (int i = 0; i < 450; ++i)
        points.push_back(DatabasePoint("P" + std::to_string(i), kCentreX + 3 * (i % 30), kCentreY + 3 * (i / 30)));
    points.push_back(DatabasePoint("FAR", kCentreX + 9000, kCentreY));
    WriteIdentBin(path, points);
    const IdentSelection s = LoadIdentPointsFromDatabase(path, SearchAround(10));
    EXPECT_TRUE(s.RadiusShrunk);
    EXPECT_EQ(s.ShrunkRadiusKm, 1.0L);  // the whole kilometre above the farthest kept point
    EXPECT_EQ(RadiusText(s.ShrunkRadiusKm), "1.000");
}

TEST_F(IdentSelectionTest, AQuadrilateralFrameChoosesByPlaceNotByRadius)
{
    WriteIdentBin(path, {DatabasePoint("IN", kCentreX + 2000, kCentreY + 2000), DatabasePoint("IN_FAR", kCentreX + 6000, kCentreY + 7000),
                         DatabasePoint("OUT", kCentreX - 1500, kCentreY), DatabasePoint("OUT2", kCentreX + 9000, kCentreY + 9000)});
    SelectionFrameRecord frame;
    frame.Active = true;
    frame.Kind = kFrameQuadrilateral;
    frame.Corner1X = kCentreX;
    frame.Corner1Y = kCentreY;
    frame.Corner2X = kCentreX;
    frame.Corner2Y = kCentreY + 8000;
    frame.Corner3X = kCentreX + 8000;
    frame.Corner3Y = kCentreY + 8000;
    frame.Corner4X = kCentreX + 8000;
    frame.Corner4Y = kCentreY;
    IdentSearch search = SearchAround(1);
    search.Frame = &frame;
    EXPECT_EQ(Names(LoadIdentPointsFromDatabase(path, search)), (std::vector<std::string>{"IN", "IN_FAR"}));
    frame.Active = false;  // an inactive frame leaves the radius in charge
    EXPECT_TRUE(LoadIdentPointsFromDatabase(path, search).Points.empty());
}

TEST_F(IdentSelectionTest, AMissingDatabaseGivesItsStatusAndNoPoints)
{
    const IdentSelection s = LoadIdentPointsFromDatabase(dir.file("none.bin").string(), SearchAround(4));
    EXPECT_EQ(s.Status, IdentBinStatus::CannotOpen);
    EXPECT_TRUE(s.Points.empty());
}

TEST(IdbFile, DegreeTextsCarryOnlyWhatWouldShowAsSixtySeconds)
{
    EXPECT_EQ(DegToDmsText(49.0842L), "49 05 03.1200");
    EXPECT_EQ(DegToDmsText(12.999999L), "12 59 59.9964");  // not 13 00 00.0000: that is 0.0036" off
    EXPECT_EQ(DegToDmsText(12.99999999L), "13 00 00.0000");
}

IdentPoint ListPoint(const std::string& name, long double x, long double y, long double mxy)
{
    IdentPoint p;
    p.Name = name;
    p.X = x;
    p.Y = y;
    p.H = 287.35L;
    JtskBpvToEtrs89(p.B, p.L, p.h, x, y, p.H);
    p.Mxy = mxy;
    p.Tick = true;
    return p;
}

TEST(IdbFile, ListWrittenAndReadBack)
{
    std::vector<IdentPoint> points = {ListPoint("ABCDEFGHIJKL", 1045123.456L, 742001.5L, 1.234L),
                                      ListPoint("2", 945000.25L, 650000.0L, 0.5L),
                                      ListPoint("UNTICKED", 1046000, 743000, 1), ListPoint("ZB7", 1047000, 744000, 12.5L)};
    points[2].Tick = false;
    points[3].h = 1003.25L;
    points[3].H = 1000.0L;
    const std::string text = IdbFileText(points);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    EXPECT_EQ(text.find("UNTICKED"), std::string::npos);
    EXPECT_EQ(IdbLine(points[0]).substr(0, 28), "ABCDEFGHIJKL   " + DegToDmsText(points[0].B));

    const IdbList list = ParseIdbText(text, 450);
    ASSERT_EQ(list.Points.size(), 3u);
    for (auto [read, given] : {std::pair{list.Points[0], points[0]}, {list.Points[1], points[1]}, {list.Points[2], points[3]}}) {
        SCOPED_TRACE(given.Name);
        EXPECT_EQ(read.Name, given.Name);
        EXPECT_NEAR(read.X, given.X, 0.0005L);
        EXPECT_NEAR(read.Y, given.Y, 0.0005L);
        EXPECT_NEAR(read.H, given.H, 0.005L);
        EXPECT_NEAR(read.h, given.h, 0.005L);
        EXPECT_NEAR(read.Mxy, given.Mxy, 0.0005L);
        // Four decimals of arc seconds: 1.5 mm.
        EXPECT_LT(GeoDistanceCm(read.B, given.B, read.L, given.L), 0.3L);
        EXPECT_TRUE(read.Tick);
        EXPECT_TRUE(read.Used);
    }
    // The centre in the middle of the extent, the radius to the farthest point.
    EXPECT_NEAR(list.Centre.X, (945000.25L + 1047000) / 2, 0.001L);
    EXPECT_NEAR(list.Centre.Y, (650000.0L + 744000) / 2, 0.001L);
    EXPECT_EQ(list.Centre.H, 450);
    const long double farthest = std::max({list.Points[0].Distance, list.Points[1].Distance, list.Points[2].Distance});
    EXPECT_NEAR(list.RadiusKm, farthest / 1000, 1e-12L);
}

TEST(IdbFile, InvalidLinesAreSkippedAndAtMost400Read)
{
    IdentPoint south = ListPoint("SOUTH", 1200000, 700000, 1);
    south.B = 48.0L + 29.0L / 60 + 59.0L / 3600;  // 48°29'59"
    std::string text = IdbLine(south) + "\r\nnonsense\r\n\r\n" + IdbLine(ListPoint("OK", 1045000, 742000, 1)) + "\r\n";
    std::string broken = IdbLine(ListPoint("BROKEN", 1045000, 742000, 1));
    broken[60] = 'x';
    text += broken + "\r\n";
    EXPECT_EQ(ParseIdbText(text, 450).Points.size(), 1u);

    std::string many;
    for (int i = 0; i < 500; ++i)
        many += IdbLine(ListPoint("P" + std::to_string(i), 1045000 + i, 742000, 1)) + "\r\n";
    const IdbList list = ParseIdbText(many, 450);
    ASSERT_EQ(list.Points.size(), 400u);
    EXPECT_EQ(list.Points.back().Name, "P399");

    TempDir dir;
    WriteFileBytes(dir.file("x.idb"), "nonsense\r\n");
    IdbList kept;
    kept.RadiusKm = 7;
    std::string message;
    EXPECT_FALSE(LoadIdbFile(dir.file("x.idb"), 450, kept, message));
    EXPECT_EQ(message, "Soubor neobsahuje žádný platný bod");
    EXPECT_EQ(kept.RadiusKm, 7);
}

TEST(IdbFile, SavedUnderTheIdbExtension)
{
    TempDir dir;
    std::string message;
    ASSERT_TRUE(SaveIdbFile(dir.file("body.txt"), {ListPoint("A", 1045000, 742000, 1)}, message));
    IdbList list;
    ASSERT_TRUE(LoadIdbFile(dir.file("body.txt.idb"), 450, list, message)) << message;
    EXPECT_EQ(list.Points.size(), 1u);
    EXPECT_NEAR(list.RadiusKm, 1.0L, 1e-15L);  // one point: no distance, 1 km
}

TEST(GeoDistance, IdenticalPointsAndTheSphereBeyondVincenty)
{
    EXPECT_EQ(GeoDistanceCm(49.5L, 49.5L, 15.2L, 15.2L), 0.0L);
    // 1″ of latitude near 50° N: about 30.9 m.
    EXPECT_NEAR(GeoDistanceCm(50.0L, 50.0L + 1.0L / 3600, 15.0L, 15.0L), 3088.0L, 5.0L);
    // Nearly antipodal: Vincenty gives up, the sphere answers.
    long double d = 0;
    EXPECT_FALSE(VincentyDistance(1, d, 0.5L, 0.0L, -0.5L, 179.7L));
    const long double cm = GeoDistanceCm(0.5L, -0.5L, 0.0L, 179.7L);
    EXPECT_GT(cm, 1.99e9L);
    EXPECT_LT(cm, 2.01e9L);
}

} // namespace
} // namespace zx::test
