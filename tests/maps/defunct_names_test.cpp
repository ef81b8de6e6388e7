// The names of defunct settlements in a view: which are written, where and
// in which style.
#include "maps/defunct_names.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

// A view of 8 m pixels whose picture centre is (Y 742400, X 1045300).
ViewGeometry ViewAt(int zoom)
{
    ViewGeometry view;
    view.Zoom = zoom;
    view.CentreY = 742400.0L;
    view.CentreX = 1045300.0L;
    ComputeViewEdges(view);
    return view;
}

DefunctSettlement At(const char* name, const char* second, int category, long double y, long double x)
{
    DefunctSettlement s;
    s.Name = name;
    s.SecondName = second;
    s.Category = category;
    s.Y = y;
    s.X = x;
    return s;
}

TEST(DefunctNames, InsideThePictureEdgesIncluded)
{
    const ViewGeometry view = ViewAt(12);
    const std::vector<DefunctSettlement> table = {
        At("Pravý", "", 2, 742400.0L - 400 * 8, 1045300.0L),       // px 800: on the right edge
        At("Dolní", "", 2, 742400.0L, 1045300.0L + 300 * 8),       // py 600: on the bottom edge
        At("Levý", "", 2, 742400.0L + 401 * 8, 1045300.0L),        // px -1
        At("Spodní", "", 2, 742400.0L, 1045300.0L + 301 * 8),      // py 601: in the strip, not drawn
    };
    const std::vector<DefunctLabel> labels = DefunctLabelsInView(view, table);
    ASSERT_EQ(labels.size(), 2U);
    EXPECT_EQ(labels[0].at, (PixelPoint{800, 300}));
    EXPECT_EQ(labels[1].at, (PixelPoint{400, 600}));
    EXPECT_TRUE(DefunctLabelsInView(ViewAt(10), table).empty()) << "nothing below zoom 11";
}

TEST(DefunctNames, StyleByCategory)
{
    const ViewGeometry view = ViewAt(11);
    const std::vector<DefunctSettlement> table = {
        At("Ahníkov", "Hagensdorf", 2, 742400.0L, 1045300.0L),
        At("Údolí", "", 1, 742400.0L, 1045300.0L),
        At("Königsmühle", "Královský Mlýn", 1, 742400.0L, 1045300.0L),
        At("Untere Salzwegmühle", "", 5, 742400.0L, 1045300.0L),
    };
    const std::vector<DefunctLabel> labels = DefunctLabelsInView(view, table);
    ASSERT_EQ(labels.size(), 4U);
    EXPECT_EQ(labels[0].name, "Ahníkov");
    EXPECT_EQ(labels[0].secondName, "(Hagensdorf)");
    EXPECT_EQ(labels[0].pointSize, 11);
    EXPECT_FALSE(labels[0].italic);
    EXPECT_EQ(labels[1].name, "ÚDOLÍ") << "a village without a second name in capitals";
    EXPECT_EQ(labels[1].pointSize, 12);
    EXPECT_EQ(labels[2].name, "Königsmühle") << "with a second name in its own case";
    EXPECT_EQ(labels[3].pointSize, 9);
    EXPECT_TRUE(labels[3].italic);
    EXPECT_TRUE(labels[3].secondName.empty());
}

} // namespace
} // namespace zx
