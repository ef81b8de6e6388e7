// Post-correction from identical points, read from synthetic database files.

#include "core/conversion_state.h"
#include "core/etrs_jtsk.h"
#include "core/ident_bin_file.h"
#include "core/neighbour_services.h"
#include "core/post_correction.h"
#include "core/settings.h"
#include "platform/file_attributes.h"
#include "tests/support/ident_bin_writer.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

namespace zx {
namespace {

using test::IdentBinPoint;

// Inside the S-JTSK precision rectangle, and a point of ordinary country.
constexpr long double kBoxX = 1147000, kBoxY = 517500;
constexpr long double kX = 1050000, kY = 700000;

// A usable point at catalogue X, Y whose transformed values lie dX, dY, dH
// off (residual = catalogue − transformed); B′, L′ as given.
IdentBinPoint Point(long double x, long double y, long double dX = 0, long double dY = 0, long double dH = 0)
{
    IdentBinPoint p;
    p.id = "P" + std::to_string(static_cast<long long>(x + y));
    IdentBinRecord& r = p.record;
    r.Id = p.id;
    r.Type = p.type;
    r.Usable = true;
    r.X = x;
    r.Y = y;
    r.H = 400;
    r.XT = x - dX;
    r.YT = y - dY;
    r.HT = r.H - dH;
    r.DeltaH = r.HT - r.H;
    r.Mxy = 100 * std::hypot(dX, dY);
    return p;
}

class PostCorrectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        environment.IdentBinPresent = true;
        environment.IdentBinPath = path().string();
        InstallIdentBinFileReader();
    }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        settings = Settings{};
        environment = Environment{};
        services = NeighbourServices{};
        postCorrection = PostCorrectionState{};
    }
    std::filesystem::path path() const { return dir_.file("Ident.bin"); }
    void Write(const std::vector<IdentBinPoint>& points) const { test::WriteIdentBin(path(), points); }
    // Coordinate correction on everywhere.
    static void SwitchOn()
    {
        settings.NoPostCorrCoords = false;
        settings.NoPostCorrHeight = false;
    }
    static JtskPoint Jtsk(long double x0, long double y0)
    {
        JtskPoint p;
        PostTransformJtsk(p.X, p.Y, x0, y0);
        return p;
    }

private:
    test::TempDir dir_;
};

TEST(ReferenceBandWindow, BandsAroundThePointByRadius)
{
    struct Case {
        long double y, radiusKm;
        int lo, hi;
    };
    const Case cases[] = {
        {700000, 3, 59, 62},   // band 60, round(1.3) = 1
        {700000, 5, 58, 63},   // round(1.5) = 2
        {700000, 15, 58, 63},  // round(2.5) = 2: halves go to even
        {700000, 25, 56, 65},  // round(3.5) = 4
        {400500, 3, 0, 3},     // band 0: the window moves up, never below band 0
        {300000, 3, 0, 3},     // west of the file's first band
        {955000, 3, 107, 111}, // the top band: the window moves down to end at band 111
        {2000000, 3, 107, 111},
        {700000, 600, 0, 111}, // wider than the file
    };
    for (const Case& c : cases) {
        const ReferenceBandWindow w = BandWindowFor(c.y, c.radiusKm);
        EXPECT_EQ(w.lo, c.lo) << static_cast<double>(c.y) << " " << static_cast<double>(c.radiusKm);
        EXPECT_EQ(w.hi, c.hi) << static_cast<double>(c.y) << " " << static_cast<double>(c.radiusKm);
    }
    EXPECT_TRUE(BandWindowFor(700000, 600).CoversAllBands());
    EXPECT_FALSE(BandWindowFor(700000, 25).CoversAllBands());
}

TEST_F(PostCorrectionTest, FileReaderKeepsTheRecordLayout)
{
    std::vector<IdentBinPoint> points = {Point(kX, kY, 0.01L, -0.02L, 0.03L), Point(kX + 10, 405000)};
    points[0].record.B = 49.5L;
    points[0].record.L = 15.25L;
    points[0].record.h = 444.5L;
    points[0].record.BT = 49.5000001L;
    points[0].record.LT = 15.2500002L;
    points[0].record.hT = 444.51L;
    points[1].record.Usable = false;
    Write(points);
    // Record 1 begins at byte 448 and the records follow each other every 160 bytes.
    EXPECT_EQ(std::filesystem::file_size(path()), 448u + 2 * 160u);

    IdentBinHeader header;
    ASSERT_TRUE(ReadIdentBinHeaderFile(path().string(), header));
    EXPECT_EQ(header.FirstRecordOfBand[0], 1);
    EXPECT_EQ(header.FirstRecordOfBand[1], 1);   // Y = 405000 opens band 1: sorted first
    EXPECT_EQ(header.FirstRecordOfBand[2], 2);
    EXPECT_EQ(header.FirstRecordOfBand[60], 2);
    EXPECT_EQ(header.FirstRecordOfBand[111], 2);
    std::vector<IdentBinRecord> records;
    ASSERT_TRUE(ReadIdentBinRecordsFile(path().string(), 1, 2, records));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], points[1].record);
    EXPECT_EQ(records[1], points[0].record);

    records.clear();
    EXPECT_TRUE(ReadIdentBinRecordsFile(path().string(), 2, 1, records));  // an empty window
    EXPECT_TRUE(records.empty());
    EXPECT_FALSE(ReadIdentBinRecordsFile(path().string(), 2, 3, records)); // past the end
    EXPECT_FALSE(ReadIdentBinRecordsFile(path().string(), 0, 1, records));
    EXPECT_FALSE(ReadIdentBinRecordsFile((path().string() + ".none"), 1, 1, records));
    EXPECT_FALSE(ReadIdentBinHeaderFile((path().string() + ".none"), header));
}

TEST_F(PostCorrectionTest, SwitchesOfTheCoordinateCorrection)
{
    Write({Point(kBoxX, kBoxY, 0.05L, 0.05L), Point(kX, kY, 0.05L, 0.05L)});
    struct Case {
        bool inBox, noPostCorrCoords, present;
        int mode;
        bool corrected;
    };
    const Case cases[] = {
        {false, true, true, 0, false},  // the defaults: off outside the rectangles
        {true, true, true, 0, true},    // on inside them
        {true, true, true, 1, true},
        {true, true, true, 2, false},   // but not with the local S-JTSK/05 sets
        {true, true, false, 0, false},  // nor without the database
        {false, false, true, 0, true},  // switched on: everywhere in mode 0
        {false, false, true, 1, false}, // local modes only inside the rectangles
        {false, false, true, 2, false},
        {false, false, false, 0, false},
    };
    for (const Case& c : cases) {
        settings.NoPostCorrCoords = c.noPostCorrCoords;
        environment.IdentBinPresent = c.present;
        settings.LocalParamMode = c.mode;
        const long double x0 = c.inBox ? kBoxX : kX, y0 = c.inBox ? kBoxY : kY;
        const JtskPoint p = Jtsk(x0, y0 + 100);
        EXPECT_EQ(p.X != x0, c.corrected) << c.inBox << c.noPostCorrCoords << c.present << c.mode;
        EXPECT_EQ(p.Y != y0 + 100, c.corrected) << c.inBox << c.noPostCorrCoords << c.present << c.mode;
    }
}

TEST_F(PostCorrectionTest, InverseSquaredDistanceMeanOfTheResiduals)
{
    SwitchOn();
    // Transformed positions 1000 m and 2000 m from the point: weights 4 : 1.
    Write({Point(kX, kY + 1000, 0.010L, -0.020L, 0.05L), Point(kX, kY - 2000, 0.060L, 0.030L, -0.10L),
           Point(kX + 3500, kY, 1, 1, 1)});  // beyond the 3 km radius
    const JtskPoint p = Jtsk(kX, kY);
    // (The distances to the transformed positions differ from 1000 and 2000 m by centimetres.)
    EXPECT_NEAR(p.X - kX, (4 * 0.010L + 0.060L) / 5, 1e-6L);
    EXPECT_NEAR(p.Y - kY, (4 * -0.020L + 0.030L) / 5, 1e-6L);
    long double shift;
    PostTransformHeight(shift, kX, kY);
    EXPECT_NEAR(shift, (4 * 0.05L - 0.10L) / 5, 1e-6L);
}

TEST_F(PostCorrectionTest, PointOnATransformedPositionTakesItsResidual)
{
    SwitchOn();
    Write({Point(kX + 500, kY, 0.5L, 0.5L, 0.5L), Point(kX, kY, 0.012L, -0.034L, 0.056L)});
    // The second point's transformed position is (kX − 0.012, kY + 0.034).
    const JtskPoint p = Jtsk(kX - 0.012L, kY + 0.034L);
    EXPECT_EQ(p.X, kX - 0.012L + 0.012L);
    EXPECT_EQ(p.Y, kY + 0.034L + -0.034L);
    long double shift;
    PostTransformHeight(shift, kX - 0.012L, kY + 0.034L);
    EXPECT_EQ(shift, 400 - (400 - 0.056L));
}

TEST_F(PostCorrectionTest, QualityLimitsAndUsableFlag)
{
    SwitchOn();
    IdentBinPoint cancelled = Point(kX, kY + 300, 0.5L, 0.5L);
    cancelled.record.Usable = false;
    IdentBinPoint badHeight = Point(kX, kY + 400, 0.3L, 0.3L);
    badHeight.record.DeltaH = -0.8L;  // beyond the default 0.7 m
    IdentBinPoint badPosition = Point(kX, kY + 500, 0.3L, 0.3L);
    badPosition.record.Mxy = 25;  // beyond the default 20 cm
    IdentBinPoint damaged = Point(kX, kY + 600, 0.3L, 0.3L);
    damaged.record.Mxy = std::numeric_limits<long double>::quiet_NaN();
    IdentBinPoint nowhere = Point(kX, kY + 700, 0.3L, 0.3L);
    nowhere.record.X = std::numeric_limits<long double>::quiet_NaN();
    Write({Point(kX, kY - 1000, 0.02L, 0.02L), cancelled, badHeight, badPosition, damaged, nowhere});
    const JtskPoint p = Jtsk(kX, kY);
    EXPECT_NEAR(p.X - kX, 0.02L, 1e-12L);
    EXPECT_NEAR(p.Y - kY, 0.02L, 1e-12L);
    EXPECT_EQ(postCorrection.ReferencePointCount, 1);
}

TEST_F(PostCorrectionTest, PrecisionRectangleWidensTheLimitsForOneCall)
{
    IdentBinPoint wide = Point(kBoxX, kBoxY + 1000, 0.2L, 0.2L);
    wide.record.DeltaH = 0.8L;
    wide.record.Mxy = 90;
    Write({wide});
    // Defaults: off outside, on inside with limits 5 m and 100 cm.
    const JtskPoint p = Jtsk(kBoxX, kBoxY);
    EXPECT_NEAR(p.X - kBoxX, 0.2L, 1e-12L);
    EXPECT_EQ(settings.PostCorrLimitXY, 0.7L);
    EXPECT_EQ(settings.PostCorrLimitH, 20.0L);
    // The same point outside the rectangle with the correction on stays out.
    SwitchOn();
    Write({Point(kX, kY + 1000, 0.2L, 0.2L)});
    IdentBinPoint outside = Point(kX, kY + 1000, 0.2L, 0.2L);
    outside.record.DeltaH = 0.8L;
    Write({outside});
    EXPECT_EQ(Jtsk(kX, kY).X, kX);
}

TEST_F(PostCorrectionTest, GeographicCorrectionSearchesAtThePlanePointAndWeighsInDegrees)
{
    SwitchOn();
    const long double lat0 = 49.8L, lon0 = 15.4L;
    long double xs, ys;
    Etrs89ToJtskNoGrid(xs, ys, lat0, lon0, 495);
    IdentBinPoint onPoint = Point(xs + 200, ys);
    onPoint.record.BT = lat0;
    onPoint.record.LT = lon0;
    onPoint.record.B = lat0 + 2e-7L;
    onPoint.record.L = lon0 - 3e-7L;
    IdentBinPoint far = Point(xs, ys + 3200);  // beyond 3 km of the search point
    far.record.BT = lat0;
    far.record.LT = lon0 + 0.001L;
    far.record.B = far.record.BT + 1;
    far.record.L = far.record.LT + 1;
    Write({far, onPoint});
    long double lat, lon;
    PostTransformGeo(lat, lon, lat0, lon0);
    EXPECT_EQ(lat, lat0 + 2e-7L);
    EXPECT_EQ(lon, lon0 + -3e-7L);

    // Inside the geographic precision rectangle the defaults still correct.
    settings = Settings{};
    EXPECT_TRUE(InGeoPrecisionBox(49.39L, 17.69L));
    EXPECT_FALSE(InGeoPrecisionBox(49.42L, 17.69L));
    PostTransformGeo(lat, lon, lat0, lon0);
    EXPECT_EQ(lat, lat0);
    EXPECT_EQ(lon, lon0);
}

TEST_F(PostCorrectionTest, PrecisionRectanglesIncludeTheirBounds)
{
    EXPECT_TRUE(InJtskPrecisionBox(1145000, 516000));
    EXPECT_TRUE(InJtskPrecisionBox(1150000, 519000));
    EXPECT_FALSE(InJtskPrecisionBox(1150000.001L, 519000));
    EXPECT_FALSE(InJtskPrecisionBox(1147000, 515999.999L));
    EXPECT_TRUE(InGeoPrecisionBox(49.3628458222L, 17.6692673444L));
    EXPECT_TRUE(InGeoPrecisionBox(49.4101260722L, 17.716831252777L));
    EXPECT_FALSE(InGeoPrecisionBox(49.36284582L, 17.7L));
}

TEST_F(PostCorrectionTest, MinimumCountGrowsTheRadiusThenRestoresIt)
{
    SwitchOn();
    settings.PostCorrMinPoints = 3;
    Write({Point(kX, kY + 1000, 0.01L, 0.01L), Point(kX, kY + 4500, 0.01L, 0.01L),
           Point(kX, kY - 5500, 0.01L, 0.01L), Point(kX, kY + 9000, 0.9L, 0.9L)});
    const JtskPoint p = Jtsk(kX, kY);
    // 3 km finds one, 4 km still one, 5 km two, 6 km three: the fourth (9 km) stays out.
    EXPECT_EQ(postCorrection.ReferencePointCount, 3);
    EXPECT_NEAR(p.X - kX, 0.01L, 1e-12L);
    EXPECT_EQ(settings.PostCorrRadiusKm, 3);
    long double shift;
    PostTransformHeight(shift, kX, kY);
    EXPECT_EQ(postCorrection.ReferencePointCount, 3);
    EXPECT_EQ(settings.PostCorrHeightRadiusKm, 3);
}

// The growth of the radius ended only when enough points qualified; a
// database with fewer than the minimum kept the conversion looping forever.
TEST_F(PostCorrectionTest, MinimumCountEndsWhenTheDatabaseHasTooFewPoints)
{
    SwitchOn();
    settings.PostCorrMinPoints = 3;
    Write({Point(kX, kY + 1000, 0.04L, -0.03L, 0.02L)});
    const JtskPoint p = Jtsk(kX, kY);
    EXPECT_NEAR(p.X - kX, 0.04L, 1e-12L);
    EXPECT_NEAR(p.Y - kY, -0.03L, 1e-12L);
    long double shift;
    PostTransformHeight(shift, kX, kY);
    EXPECT_NEAR(shift, 0.02L, 1e-12L);
    long double lat, lon;
    PostTransformGeo(lat, lon, 49.8L, 15.4L);
    EXPECT_EQ(settings.PostCorrRadiusKm, 3);
    EXPECT_EQ(settings.PostCorrRadius, 3.0L);

    // Not even one point: no correction at all.
    Write({Point(kX, 900000, 1, 1, 1)});
    settings.PostCorrMinPoints = 0;
    EXPECT_EQ(Jtsk(kX, kY).X, kX);
    settings.PostCorrMinPoints = 2;
    EXPECT_EQ(Jtsk(kX, kY).X, kX);
    PostTransformHeight(shift, kX, kY);
    EXPECT_EQ(shift, 0);
}

// The database was only probed at start: a file gone, cut short, or with a
// damaged header since then must leave the point uncorrected, not stop the program.
TEST_F(PostCorrectionTest, UnreadableDatabaseLeavesThePointUncorrected)
{
    SwitchOn();
    settings.PostCorrMinPoints = 2;
    Write({Point(kX, kY + 1000, 0.04L, 0.04L, 0.04L), Point(kX, kY + 1500, 0.04L, 0.04L, 0.04L)});
    EXPECT_NE(Jtsk(kX, kY).X, kX);

    const test::IdentBinContent good = test::IndexIdentBin(
        {Point(kX, kY + 1000, 0.04L, 0.04L, 0.04L), Point(kX, kY + 1500, 0.04L, 0.04L, 0.04L)});
    const std::string bytes = test::IdentBinBytes(good);
    struct Damage {
        const char* what;
        std::string content;
    };
    std::vector<Damage> damages;
    damages.push_back({"vanished", ""});
    damages.push_back({"a folder in its place", ""});
    damages.push_back({"header only", bytes.substr(0, 448)});
    damages.push_back({"cut in a record", bytes.substr(0, 448 + 160 + 80)});
    damages.push_back({"shorter than a header", bytes.substr(0, 100)});
    for (std::int32_t bad : {0, -5, 3, 1000000, 2147483647}) {
        test::IdentBinContent c = good;
        for (int b = 55; b < 112; ++b)
            c.header[b] = bad;
        damages.push_back({"header band index", test::IdentBinBytes(c)});
    }
    for (const Damage& d : damages) {
        std::filesystem::remove(path());
        const std::string what = d.what;
        if (what == "a folder in its place")
            std::filesystem::create_directory(path());
        else if (what != "vanished")
            test::WriteFileBytes(path(), d.content);
        const JtskPoint p = Jtsk(kX, kY);
        EXPECT_EQ(p.X, kX) << d.what;
        EXPECT_EQ(p.Y, kY) << d.what;
        long double shift = -1;
        PostTransformHeight(shift, kX, kY);
        EXPECT_EQ(shift, 0) << d.what;
        long double lat, lon;
        PostTransformGeo(lat, lon, 49.8L, 15.4L);
        EXPECT_EQ(lat, 49.8L) << d.what;
    }
}

TEST_F(PostCorrectionTest, ReadOnlyDatabaseIsReadAndKeepsItsAttribute)
{
    SwitchOn();
    Write({Point(kX, kY + 1000, 0.04L, 0.04L)});
    ASSERT_TRUE(platform::SetReadOnly(path(), true));
    EXPECT_NEAR(Jtsk(kX, kY).X - kX, 0.04L, 1e-12L);
    EXPECT_TRUE(platform::IsReadOnly(path()));
}

TEST_F(PostCorrectionTest, AtMostFiveHundredPointsTheNearestKept)
{
    std::vector<IdentBinPoint> points;
    for (int k = 0; k < 500; ++k)
        points.push_back(Point(kX + 1000 + k, kY));  // 1000 .. 1499 m away
    points.push_back(Point(kX + 1499, kY + 1));         // ties nothing; farther than 1499
    points.push_back(Point(kX + 10, kY));               // the nearest: replaces the farthest
    Write(points);
    ASSERT_TRUE(SearchReferencePoints(kX, kY, 3));
    ASSERT_EQ(postCorrection.ReferencePointCount, 500);
    long double nearest = 1e9, farthest = 0;
    for (int k = 1; k <= 500; ++k) {
        nearest = std::min(nearest, postCorrection.ReferencePoints[k].Distance);
        farthest = std::max(farthest, postCorrection.ReferencePoints[k].Distance);
    }
    EXPECT_EQ(nearest, 10);
    EXPECT_EQ(farthest, 1498);
    // The replacement takes the farthest one's place in the stored order.
    EXPECT_EQ(postCorrection.ReferencePoints[500].Distance, 10);
}

TEST_F(PostCorrectionTest, HeightCorrectionHasNoRectangleAndNoModeCondition)
{
    Write({Point(kX, kY + 1000, 0, 0, 0.07L)});
    long double shift = -1;
    PostTransformHeight(shift, kX, kY);
    EXPECT_EQ(shift, 0);  // default: off
    settings.NoPostCorrHeight = false;
    settings.LocalParamMode = 2;
    PostTransformHeight(shift, kX, kY);
    EXPECT_NEAR(shift, 0.07L, 1e-12L);
    environment.IdentBinPresent = false;
    PostTransformHeight(shift, kX, kY);
    EXPECT_EQ(shift, 0);
}

} // namespace
} // namespace zx
