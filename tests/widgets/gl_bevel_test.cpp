/*
 * Checks the gradient settings, the band list GradientPlan computes for a rectangle, the inner
 * rectangle BevelFramePlan returns, and the pixels DrawBevelFrame and TglBevel paint. Rectangles
 * are given by corner coordinates, so 0,0 to 19,19 covers a 20-pixel image.
 */
#include "widgets/gdi_line.h"
#include "widgets/gl_bevel.h"
#include "widgets/gl_bevel_logic.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zx {
namespace {

// A lime gradient with the same colour at both ends, so every band it plans must be lime.
TGradient Lime()
{
    TGradient g;
    g.SetActive(true);
    g.SetFromColor(clLime);
    g.SetToColor(clLime);
    return g;
}

TEST(GlGradient, StepsAreClampedAndChangesNotify)
{
    TGradient g;
    int notified = 0;
    g.OnChange = [&] { ++notified; };
    g.SetSteps(300);
    EXPECT_EQ(g.Steps(), 255);
    EXPECT_EQ(notified, 0) << "255 was already set";
    g.SetSteps(0);
    EXPECT_EQ(g.Steps(), 1);
    EXPECT_EQ(notified, 1);
    g.SetOrientation(fgdVertical);
    EXPECT_EQ(notified, 1) << "orientation notifies only while active";
    g.SetActive(true);
    EXPECT_TRUE(GradientPlan(g, {0, 0, 50, 50}, 1, 32).empty()) << "one step paints nothing";
    // The three notifications come from the steps change to 1, the activation and the brush style.
    g.SetBrushStyle(gbsSolid);
    EXPECT_EQ(notified, 3) << "the brush style notifies always";
}

TEST(GlGradient, BandsAndPercentFilling)
{
    TGradient g = Lime();
    // Here there is one band per pixel row, so 153 rows give 153 lime bands.
    const auto bands = GradientPlan(g, {0, 0, 40, 153}, 1, 32);
    ASSERT_EQ(bands.size(), 153u);
    for (const GradientOp& op : bands)
        ASSERT_EQ(op.color, clLime);
    EXPECT_TRUE(GradientPlan(g, {0, 0, 40, 153}, 1, 8).empty()) << "no gradient on a 256-colour display";

    g.SetSteps(100);
    g.SetPercentFilling(50);
    // Half filling of 100 rows with 100 steps stops after band 51, whose bottom edge is 52.
    const auto half = GradientPlan(g, {0, 0, 10, 100}, 1, 32);
    EXPECT_EQ(half.size(), 52u) << "bands 0 to 51";
    EXPECT_EQ(half.back().rect.bottom, 52);

    TGradient ramp;
    ramp.SetActive(true);
    ramp.SetFromColor(clBlack);
    ramp.SetToColor(clWhite);
    ramp.SetOrientation(fgdHorzConvergent);
    // The convergent ramp both starts and ends with its from-colour, black.
    const auto convergent = GradientPlan(ramp, {0, 0, 10, 100}, 1, 32);
    EXPECT_EQ(convergent.front().color, clBlack);
    EXPECT_EQ(convergent.back().color, clBlack);
}

TEST(GlBevelFrame, RaisedBoldOuterLoweredInner)
{
    IntRect inner;
    // The bold raised outer edge and the lowered inner edge take three pixels on each side,
    // leaving 3,3 to 16,16.
    const auto lines = BevelFramePlan({0, 0, 19, 19}, 15, true, gbvRaised, gbvLowered, inner);
    EXPECT_EQ(inner, (IntRect{3, 3, 16, 16}));
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    DrawBevelFrame(painter, {0, 0, 19, 19}, 15, true, 0, true, gbvRaised, gbvLowered);
    painter.end();
    const QColor light = ToQColor(clBtnHighlight), dark = ToQColor(cl3DDkShadow), shadow = ToQColor(clBtnShadow);
    struct Pixel {
        int x, y;
        QColor color;
    } const pixels[] = {
        {0, 10, light},  {1, 10, dark},    {2, 10, shadow},  // left
        {10, 0, light},  {10, 1, dark},    {10, 2, shadow},  // top
        {19, 10, dark},  {18, 10, shadow}, {17, 10, light},  // right
        {10, 19, dark},  {10, 18, shadow}, {10, 17, light},  // bottom
        {10, 10, QColor(Qt::magenta)},                       // inside untouched
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(QColor(image.pixel(p.x, p.y)), p.color) << "at " << p.x << "," << p.y;
}

TEST(GlBevel, LimeBoxOfTheQuadrantWindow)
{
    TglBevel bevel;
    bevel.resize(60, 40);
    bevel.SetBevelOuter(gbvRaised);
    bevel.SetBevelBold(true);
    bevel.Gradient().SetActive(true);
    bevel.Gradient().SetFromColor(clLime);
    bevel.Gradient().SetToColor(clLime);
    bevel.Loaded();
    const QImage image = bevel.grab().toImage();
    // Lime paints as pure Qt green in the middle, and the bold raised edge shows highlight on the
    // left and dark shadow on the right.
    EXPECT_EQ(QColor(image.pixel(30, 20)), QColor(Qt::green));
    EXPECT_EQ(QColor(image.pixel(0, 20)), ToQColor(clBtnHighlight));
    EXPECT_EQ(QColor(image.pixel(59, 20)), ToQColor(cl3DDkShadow));
}

} // namespace
} // namespace zx
