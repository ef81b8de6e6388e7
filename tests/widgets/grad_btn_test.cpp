/*
 * Checks the gradient button in two layers: first the free helper functions, which take plain
 * numbers and colours and need no widget, and then a TGradBtn object. The helpers cover the
 * frame-size limit, accelerator stripping, gradient strips and the offset copies of the caption.
 * The widget tests cover design-time presets, frame-size clamping, the colour swap while the
 * button is held, clicks by mouse and Return, and the rendered pixels. Tests that send input put
 * the button in a shown window so that mouse and key events reach it.
 */
#include "widgets/accel_text.h"
#include "widgets/gdi_line.h"
#include "widgets/grad_btn.h"
#include "widgets/gradient_button_logic.h"

#include <QTest>
#include <gtest/gtest.h>

namespace zx {
namespace {

// On a 75 x 25 button the smaller side is 25, half of it rounded down is 12, and less five leaves
// 7. So 7 is the largest size accepted, and 8 and 10 are refused.
TEST(GradBtnLogic, FrameSizeFitsHalfTheSmallerSideLessFive)
{
    EXPECT_FALSE(FrameSizeFits(10, 75, 25));
    EXPECT_TRUE(FrameSizeFits(7, 75, 25));
    EXPECT_FALSE(FrameSizeFits(8, 75, 25));
}

TEST(GradBtnLogic, CaptionWithoutMarks)
{
    // A doubled "&&" turns into one literal '&' and a single '&' before a letter is dropped, so
    // "&&Save &As" becomes "&Save As".
    EXPECT_EQ(StripAccelerators(u"&&Save &As", true), u"&Save As");
    EXPECT_EQ(StripAccelerators(u"Save&", true), u"Save&") << "the last character is kept";
    EXPECT_EQ(StripAccelerators(u"Save&", false), u"Save");
}

TEST(GradBtnLogic, SwatchIsFlatInEveryStyle)
{
    // A gradient from a colour to the same colour must give that colour in every shape of every
    // style, so a button can act as a flat colour swatch.
    for (TGradientStyle style : {gsHorizontal, gsVertical, gsElliptic, gsRectangle, gsVertCenter, gsHorizCenter})
        for (const GradientShape& shape : GradientShapes(style, 75, 25, clLime, clLime))
            ASSERT_EQ(shape.color, clLime) << style;
}

TEST(GradBtnLogic, GradientRunsToTheEndColour)
{
    const auto horizontal = GradientShapes(gsHorizontal, 256, 10, clBlack, clWhite);
    // One shape per column: 256 pixels wide gives 256 strips, running from the begin colour to the
    // end colour, and strip 128 starts at x = 128.
    ASSERT_EQ(horizontal.size(), 256u);
    EXPECT_EQ(horizontal.front().color, clBlack);
    EXPECT_EQ(horizontal.back().color, clWhite);
    EXPECT_EQ(horizontal[128].left, 128);
    const auto centre = GradientShapes(gsVertCenter, 10, 24, clBlack, clWhite);
    EXPECT_EQ(centre.front().color, clBlack);
    EXPECT_EQ(centre.back().color, clWhite) << "the end colour lies on the middle row";
    // For a height of 24 the shape before the last starts at row 12, half the height, where the
    // end colour is reached.
    EXPECT_EQ(centre[centre.size() - 2].top, 12);
}

TEST(GradBtnLogic, CaptionCopies)
{
    // The order matters because later copies paint over earlier ones. A raised heavy caption draws
    // a highlight copy one pixel up and left, then a shadow copy one pixel down and right, and the
    // font-coloured text at the origin last. An inset caption has a single highlight copy at +1,
    // and normal text has no extra copy.
    EXPECT_EQ(CaptionCopies(tsRaised, stHeavy),
              (std::vector<CaptionCopy>{{-1, -1, CaptionInk::Highlight}, {1, 1, CaptionInk::Shadow}, {0, 0, CaptionInk::Font}}));
    EXPECT_EQ(CaptionCopies(tsInset, stLight), (std::vector<CaptionCopy>{{1, 1, CaptionInk::Highlight}, {0, 0, CaptionInk::Font}}));
    EXPECT_EQ(CaptionCopies(tsNormal, stHeavy), (std::vector<CaptionCopy>{{0, 0, CaptionInk::Font}}));
}

TEST(GradBtn, PresetsActOnlyWhileDesigning)
{
    TGradBtn button;
    // Without Designing set, SetPresets changes nothing: the preset stays None and the begin
    // colour keeps its default.
    button.SetPresets(GoldCoast);
    EXPECT_EQ(button.Presets(), None);
    EXPECT_EQ(button.BeginColor(), 0x800000u);
    button.Designing = true;
    button.SetPresets(GoldCoast);
    EXPECT_EQ(button.BeginColor(), 0x00FFFFu);
    EXPECT_EQ(button.GradientStyle(), gsVertical);
    EXPECT_TRUE(button.font().bold());
}

TEST(GradBtn, FrameSizeAndPressKeepColours)
{
    QWidget window;
    TGradBtn button(&window);
    // Size 10 fails FrameSizeFits for the default size and reads back as 1, while 7 is accepted as
    // given.
    button.SetBtnFrameSize(10);
    EXPECT_EQ(button.BtnFrameSize(), 1);
    button.SetBtnFrameSize(7);
    EXPECT_EQ(button.BtnFrameSize(), 7);
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    window.show();
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    // While the button is held down, the begin and end colours trade places. Releasing the button
    // swaps them back and counts one click.
    EXPECT_EQ(button.BeginColor(), 0xFFFF00u) << "swapped while held down";
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(button.BeginColor(), 0x800000u);
    EXPECT_EQ(button.EndColor(), 0xFFFF00u);
    EXPECT_EQ(clicks, 1);
    button.setFocus();
    // With the focus on the button, Return fires OnClick as a mouse click does.
    QTest::keyClick(&button, Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
}

TEST(GradBtn, SwatchPaintsItsColour)
{
    TGradBtn swatch;
    swatch.SetBeginColor(clRed);
    swatch.SetEndColor(clRed);
    const QImage image = swatch.Render();
    // (37, 12) is the middle of the default 75 x 25 image and shows the fill. The top-left pixel
    // shows the highlight edge and the last pixel (74, 24) shows the shadow edge.
    EXPECT_EQ(QColor(image.pixel(37, 12)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(0, 0)), ToQColor(clBtnHighlight));
    EXPECT_EQ(QColor(image.pixel(74, 24)), ToQColor(clBtnShadow));
}

} // namespace
} // namespace zx
