// The sketch drawn from the state alone: centre, search circle, points by
// their ticks, the highlight, the batch points, and the geometry of picking
// and of drawn outlines.

#include "localparams/ui/ident_sketch.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zx::test {
namespace {

IdentPoint At(long double x, long double y, bool tick)
{
    IdentPoint p;
    p.X = x;
    p.Y = y;
    p.Tick = tick;
    return p;
}

TEST(IdentSketch, DrawsCentreCircleTicksHighlightAndBatchPoints)
{
    IdentPoint centre = At(1045000, 740000, false);
    // R = 4 km: 16 m a pixel.  1600 m west (greater Y) lies 100 pixels left.
    const std::vector<IdentPoint> points = {At(1045000, 741600, true), At(1046600, 740000, false)};
    const std::vector<SketchPixel> batch = {{275, 100}};
    SketchModel model;
    model.Centre = &centre;
    model.Points = &points;
    model.RadiusKm = 4;
    model.Highlight = 1;
    model.BatchPixels = &batch;
    const QImage image = RenderIdentSketch(model);
    ASSERT_EQ(image.size(), QSize(550, 590));
    EXPECT_EQ(image.pixelColor(275, 295), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(175, 295), QColor(Qt::red));      // ticked: filled red
    EXPECT_EQ(image.pixelColor(275, 395), QColor(Qt::white));    // unticked: hollow
    EXPECT_EQ(image.pixelColor(275, 391), QColor(Qt::black));    // its outline
    EXPECT_EQ(image.pixelColor(267, 395), QColor(Qt::black));    // the highlight square, 8 pixels out
    EXPECT_EQ(image.pixelColor(278, 100), QColor(Qt::blue));     // a batch point's cross
    // The search circle, dotted, 250 pixels out: blue dots left and right of the centre.
    int blueLeft = 0, blueRight = 0;
    for (int y = 270; y <= 320; ++y)
        for (int d = -2; d <= 2; ++d) {
            blueLeft += image.pixelColor(25 + d, y) == QColor(0, 0, 255) ? 1 : 0;
            blueRight += image.pixelColor(525 + d, y) == QColor(0, 0, 255) ? 1 : 0;
        }
    EXPECT_GT(blueLeft, 5);
    EXPECT_GT(blueRight, 5);

    model.BatchPixels = nullptr;
    model.Highlight = -1;
    const QImage plain = RenderIdentSketch(model);
    EXPECT_EQ(plain.pixelColor(278, 100), QColor(Qt::white));
    EXPECT_EQ(plain.pixelColor(267, 395), QColor(Qt::white));
}

TEST(IdentSketch, PickingTakesTheNearestWithinThreePixels)
{
    const std::vector<SketchPixel> pixels = {{100, 100}, {102, 101}, {110, 100}};
    EXPECT_EQ(FindIdentPointAtCursor(pixels, 102, 100), 1);
    EXPECT_EQ(FindIdentPointAtCursor(pixels, 101, 100), 0);  // equally near: the first
    EXPECT_EQ(FindIdentPointAtCursor(pixels, 106, 100), -1);
    EXPECT_EQ(FindIdentPointAtCursor(pixels, 113, 103), 2);  // three in both directions
    EXPECT_EQ(FindIdentPointAtCursor(pixels, 114, 100), -1);
}

TEST(IdentSketch, OutlinesTickWhatTheyEncloseEdgesIncluded)
{
    const std::vector<SketchPixel> pixels = {{10, 10}, {20, 20}, {21, 20}, {15, 25}};
    SketchOutline rectangle{1, QPoint(20, 25), QPoint(10, 10)};  // dragged up and left
    EXPECT_EQ(TicksInsideOutline(rectangle, pixels), (std::vector<bool>{true, true, false, true}));
    SketchOutline circle{2, QPoint(15, 20), QPoint(18, 24)};  // radius 5
    EXPECT_EQ(circle.Radius(), 5);
    EXPECT_EQ(TicksInsideOutline(circle, pixels), (std::vector<bool>{false, true, false, true}));
    // The scale: pixel and S-JTSK point are each other's inverse within a metre.
    long double x, y;
    SketchPointAt({375, 295}, 1045000, 740000, SketchScale(4), x, y);
    EXPECT_EQ(x, 1045000);
    EXPECT_EQ(y, 738400);
    EXPECT_EQ(SketchPixelOf(x, y, 1045000, 740000, SketchScale(4)), (SketchPixel{375, 295}));
}

} // namespace
} // namespace zx::test
