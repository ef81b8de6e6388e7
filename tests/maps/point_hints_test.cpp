// The hit test under the pointer and the hint texts of the points it finds.
#include "maps/point_hints.h"

#include <gtest/gtest.h>

#include <vector>

namespace zx {
namespace {

// Each axis is checked on its own: a point is hit when both |dx| ≤ 3 and |dy| ≤ 3. So (104, 100)
// misses on x alone and (103, 104) misses on y alone.
TEST(PointHints, ToleranceIsThreePixelsInEachAxis)
{
    struct Case {
        ScreenPoint point;
        bool hit;
    };
    const Case cases[] = {
        {{103, 103}, true}, {{97, 97}, true}, {{104, 100}, false}, {{100, 96}, false}, {{103, 104}, false},
    };
    for (const Case& c : cases) {
        const std::vector<ScreenPoint> screen{c.point};
        EXPECT_EQ(HitTest(100, 100, screen).count, c.hit ? 1 : 0) << c.point.x << "," << c.point.y;
    }
}

// Ten points sit at (±3, ±2) from the pointer, except screen[6], which is 1 away. The counts are
// 1-based, so chosen 7 is screen[6]. The hint order puts the chosen hit first and keeps list order
// for the rest. The cap of ten hits means the eleventh point is never examined, even though it
// lies exactly on the pointer.
TEST(PointHints, TenHitsAtMostTheNearestFirstAndTheEarlierOnATie)
{
    // Eleven points under the pointer; the eleventh, exactly on it, is never looked at.
    std::vector<ScreenPoint> screen;
    for (int k = 0; k < 10; ++k)
        screen.push_back({50 + (k % 2 == 0 ? 3 : -3), 50 + (k < 5 ? 2 : -2)});
    screen[6] = {51, 50};  // distance 1: the nearest of the ten
    screen.push_back({50, 50});
    const HintHits hits = HitTest(50, 50, screen);
    EXPECT_EQ(hits.count, 10);
    EXPECT_EQ(hits.chosen, 7);
    const auto order = hits.HintOrder();
    EXPECT_EQ(order[0], 7);
    EXPECT_EQ(order[1], 1);
    EXPECT_EQ(order[9], 10);

    // Both points lie 2 away, and the earlier one wins. A miss gives chosen 0.
    const std::vector<ScreenPoint> tie{{10, 12}, {12, 10}};
    EXPECT_EQ(HitTest(10, 10, tie).chosen, 1);
    EXPECT_EQ(HitTest(10, 10, std::vector<ScreenPoint>{{40, 40}}).chosen, 0);
}

// Every point made here has the same coordinate texts, so the hints differ only in ID, name,
// description and height.
JTSKUser UserPoint(const char* name, const char* extra, long double height)
{
    JTSKUser p;
    p.Name = name;
    p.ExtraDescription = extra;
    p.Height = height;
    p.YText = "742000.00";
    p.XText = "1043000.00";
    p.LatitudeText = "50°N";
    p.LongitudeText = "14°E";
    p.EtrsLatitudeText = "50°N e";
    p.EtrsLongitudeText = "14°E e";
    return p;
}

// The nearer point B is listed first with its ID 2. The lines within a hit end with \r, and the
// hits are separated by \r\n\r\n. Only B's text carries a description and a height line; A's text
// has just its ID, name and coordinate lines.
TEST(PointHints, UserMapHintWithCrLinesAndCrLfCrLfBetweenHits)
{
    const std::vector<JTSKUser> points{UserPoint("A", "first extra", 0.0L), UserPoint("B", "second extra", 245.5L)};
    const std::vector<ScreenPoint> screen{{10, 12}, {10, 11}};  // the second is nearer
    const std::string hint = UserPointHint(HitTest(10, 10, screen), points);
    EXPECT_EQ(hint, "ID= 2\rB\rsecond extra\rS-JTSK: Y=742000.00  X=1043000.00\rnadm. výška:  245.50\r"
                    "WGS84: 50°N  14°E\rETRS-89: 50°N e  14°E e"
                    "\r\n\r\n"
                    "ID= 1\rA\rS-JTSK: Y=742000.00  X=1043000.00\rWGS84: 50°N  14°E\rETRS-89: 50°N e  14°E e");
}

// The computed-point hint has no ID line and gives the coordinates to three decimals. The height
// line is written even for 0, padded so that 0.00 ends in the same column as 245.50 in the user
// hint.
TEST(PointHints, ComputedPointHintAlwaysWritesTheHeight)
{
    PointFileViewInfo p;
    p.Name = "vypočtený bod";
    p.JtskY = 742000.1234L;
    p.JtskX = 1043000.5L;
    p.LatitudeText = "lat";
    p.LongitudeText = "lon";
    p.EtrsLatitudeText = "elat";
    p.EtrsLongitudeText = "elon";
    const std::vector<PointFileViewInfo> points{p};
    const std::string hint = ComputedPointHint(HitTest(5, 5, std::vector<ScreenPoint>{{5, 5}}), points);
    EXPECT_EQ(hint, "vypočtený bod\rS-JTSK: Y=742000.123  X=1043000.500\rnadm. výška:    0.00\rWGS84: lat  lon\r"
                    "ETRS-89: elat  elon");
}

} // namespace
} // namespace zx
