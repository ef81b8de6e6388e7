// Scale bar, name placement and point styles: the rules the drawing follows.
#include "maps/name_placement.h"
#include "maps/point_styles.h"
#include "maps/scale_bar.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(ScaleBar, LengthAndLabelByZoom)
{
    struct Case {
        int zoom, pixels;
        const char* label;
    };
    // The lengths fit 8 m per pixel at zoom 12, halving with each zoom step: zoom 11 gives 175 ×
    // 16 m = 2800 m, zoom 9 gives 156 × 64 m = 9984 m, labelled 10 km, and zoom 18 gives 160 ×
    // 0.125 m = 20 m.
    for (const Case& c : {Case{4, 156, "320 km"}, Case{9, 156, "10 km"}, Case{10, 188, "6 km"}, Case{11, 175, "2800 m"},
                          Case{13, 175, "700 m"}, Case{15, 160, "160 m"}, Case{18, 160, "20 m"}}) {
        EXPECT_EQ(ScaleBarPixels(c.zoom), c.pixels) << c.zoom;
        EXPECT_EQ(ScaleBarLabel(ScaleBarMetres(c.zoom)), c.label) << c.zoom;
    }
    // Up to 3000 the label stays in metres; from 3001 it is in whole kilometres.
    EXPECT_EQ(ScaleBarLabel(3000), "3000 m");
    EXPECT_EQ(ScaleBarLabel(3001), "3 km");
}

TEST(ScaleBar, Layout)
{
    // Zoom 10 gives a 188-pixel bar, so it runs from 30 to 218; the bar sits 20 above 600, with
    // ticks 2 pixels either side of it.
    const ScaleBarLayout s = LayoutScaleBar(10, 600, 16);
    EXPECT_EQ(s.left, 30);
    EXPECT_EQ(s.right, 218);
    EXPECT_EQ(s.barY, 580);
    EXPECT_EQ(s.tickTop, 578);
    EXPECT_EQ(s.tickBottom, 582);
    EXPECT_EQ(s.labelLeft, 94 - 8 + 25);
    EXPECT_EQ(s.labelTop, 560);
}

TEST(NamePlacement, NinePositions)
{
    // Point (100, 50), symbol 8 (h = 4), gap 5, text 30 × 10.
    struct Case {
        int position, x, y;
    };
    // The columns are 100 − 4 − 5 − 30 = 61, 100 − 15 = 85 and 100 + 4 + 5 = 109; the corners use
    // 50 − 5 − 10 = 35 and 50 + 5 = 55, while the top and bottom centres also clear the symbol, at
    // 50 − 4 − 5 − 10 = 31 and 50 + 4 + 5 = 59.
    for (const Case& c : {Case{1, 61, 35}, Case{2, 85, 31}, Case{3, 109, 35}, Case{4, 61, 45}, Case{5, 85, 45},
                          Case{6, 109, 45}, Case{7, 61, 55}, Case{8, 85, 59}, Case{9, 109, 55}}) {
        const auto origin = PointNameOrigin(c.position, 100, 50, 8, 5, 30, 10);
        ASSERT_TRUE(origin) << c.position;
        EXPECT_EQ(*origin, (TextOrigin{c.x, c.y})) << c.position;
    }
    // Positions outside 1 to 9 give no origin.
    EXPECT_FALSE(PointNameOrigin(0, 100, 50, 8, 5, 30, 10));
    EXPECT_FALSE(PointNameOrigin(10, 100, 50, 8, 5, 30, 10));
    // Round(s × 0.5) with a half: size 5 gives h = 2.
    EXPECT_EQ(*PointNameOrigin(3, 100, 50, 5, 0, 30, 10), (TextOrigin{102, 40}));
}

TEST(NamePlacement, ShownNames)
{
    struct Case {
        const char* name;
        bool identView;
        const char* shown;
    };
    // The names starting with 0 lose up to three leading characters in the ident view ("012345"
    // becomes "345", "012" becomes empty), "1234" stays whole, and outside that view names are
    // shown as they are.
    for (const Case& c : {Case{"bezejmenný", false, ""}, Case{"bezejmenný", true, ""}, Case{"012345", true, "345"},
                          Case{"012345", false, "012345"}, Case{"0123", true, "3"}, Case{"012", true, ""},
                          Case{"01", true, ""}, Case{"0", true, ""}, Case{"1234", true, "1234"}, Case{"", true, ""}})
        EXPECT_EQ(TransMapNameText(c.name, c.identView), c.shown) << c.name;
    EXPECT_EQ(UserMapNameText("bezejmenný"), "");
    EXPECT_EQ(UserMapNameText("012345"), "012345");
}

TEST(PointStyles, StartValuesAndChanges)
{
    PointStyleTables tables;
    EXPECT_EQ(tables.ComputedPointShapeByMapType[8], 13);
    EXPECT_EQ(tables.ComputedPointColourByMapType[8], RGBColor(0, 0, 128));
    EXPECT_EQ(tables.ComputedPointColourByMapType[7], RGBColor(255, 255, 0));
    EXPECT_EQ(tables.IdentPointShapeByMapType[0], 5);

    bool visible = true;
    // The first call changes only map type 8 of the computed tables, and it leaves the identical
    // points' shapes alone.
    ApplyPointStyle(tables, 2, 8, false, {RGBColor(1, 2, 3), 7, 2, true}, visible);
    EXPECT_EQ(tables.ComputedPointColourByMapType[8], RGBColor(1, 2, 3));
    EXPECT_EQ(tables.ComputedPointSizeByMapType[8], 7);
    EXPECT_EQ(tables.ComputedPointShapeByMapType[8], 2);
    EXPECT_EQ(tables.ComputedPointShapeByMapType[0], 13);  // only the type shown
    EXPECT_FALSE(visible);
    EXPECT_EQ(tables.IdentPointShapeByMapType[8], 5);

    // This call writes the identical points' size into every map type; visible, already false,
    // stays so.
    ApplyPointStyle(tables, 1, 8, true, {RGBColor(9, 9, 9), 12, 1, true}, visible);
    for (int t = 0; t < kMapTypeCount; ++t)
        EXPECT_EQ(tables.IdentPointSizeByMapType[static_cast<std::size_t>(t)], 12);
    EXPECT_FALSE(visible);  // the identical points' set leaves the computed points alone
}

TEST(PointStyles, MarkerColours)
{
    // These checks pin colours for chosen indices, so a change to any colour table shows up here.
    EXPECT_EQ(SearchMarkerColour(0), RGBColor(0, 0, 128));
    EXPECT_EQ(SearchMarkerColour(8), RGBColor(255, 0, 0));
    EXPECT_EQ(ElevationMarkerColour(1), RGBColor(0, 0, 0));
    EXPECT_EQ(ElevationMarkerColour(7), RGBColor(255, 0, 0));
    EXPECT_EQ(HullColour(5), RGBColor(64, 29, 213));
    EXPECT_EQ(SelectionFrameColour(2), RGBColor(255, 0, 0));
}

} // namespace
} // namespace zx
