// The point information window's lines.

#include "localparams/point_info.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

std::string Line(const InfoLines& lines, const std::string& caption)
{
    for (const auto& [c, value] : lines)
        if (c == caption)
            return value;
    return "<none>";
}

TEST(PointInfo, LinesOfOnePoint)
{
    IdentPointInfo info;
    InfoPointBlock a;
    a.Designation = "4010";
    a.Y = "742100.250";
    a.AngJtskEtrs = "0.00001\"";
    a.CmJtskEtrs = "0.3 cm";
    a.NearestNumber = "2";
    a.NearestDistanceKm = "1.250";
    InfoPointBlock b;
    b.Designation = "4011";
    b.NearestNumber = kNearestPointUnused;
    b.NearestDistanceKm = "9.9";
    info.Points = {a, b};
    info.FrameAreaKm2 = 12.34565L;
    info.MaxNearestDistanceKm = "1.250";

    // Points are numbered from 1, so number 1 is the first block.
    InfoLines lines = IdentPointInfoLines(info, 1);
    EXPECT_EQ(Line(lines, "označení"), "4010");
    EXPECT_EQ(Line(lines, "Y-JTSK [m]"), "742100.250");
    // The nearest-point line puts the point's number in brackets before the distance.
    EXPECT_EQ(Line(lines, "nejbližší identický bod [km]"), "[2] 1.250");
    // The angle text and the centimetre text are joined by two spaces.
    EXPECT_EQ(Line(lines, "JTSK -> ETRS"), "0.00001\"  0.3 cm");
    EXPECT_EQ(Line(lines, "plocha rámce"), "   12.3456");  // half to even
    EXPECT_EQ(Line(lines, "maximální [km]"), "1.250");
    lines = IdentPointInfoLines(info, 2);
    // The unused marker replaces the whole line, and the given distance is not shown.
    EXPECT_EQ(Line(lines, "nejbližší identický bod [km]"), "bod nepoužit");
    // Numbers 0 and 3 lie outside the two points and give no lines.
    EXPECT_TRUE(IdentPointInfoLines(info, 0).empty());
    EXPECT_TRUE(IdentPointInfoLines(info, 3).empty());
}

} // namespace
} // namespace zx
