/*
 * Checks the bevelled frame drawn into RGB pixel buffers, in its raised and sunken forms, and the
 * TAHMImage widget that frames a picture with it. The tests cover the edge colours, the corners,
 * how the setters ignore out-of-range values, and how the framed copy is rebuilt when the picture
 * or the sunken setting changes.
 */
#include "widgets/ahm_image.h"
#include "widgets/image_frame.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

RgbPixels Grey(int w, int h)
{
    // Every pixel starts as 0x808080, so any pixel the frame touches differs from that value.
    return {w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), 0x808080)};
}

TEST(ImageFrame, RaisedFrameOfWidthOne)
{
    RgbPixels image = Grey(6, 6);
    FrameRgbPixels(image, 1, 70, false);
    // With intensity 70 (0x46) each channel moves from 0x80 to 0x80+0x46=0xC6 on the light side
    // and to 0x80−0x46=0x3A on the dark side.
    const std::uint32_t light = 0xC6C6C6, dark = 0x3A3A3A;
    EXPECT_EQ(image.At(3, 0), light);
    EXPECT_EQ(image.At(3, 1), light);
    EXPECT_EQ(image.At(0, 3), light);
    EXPECT_EQ(image.At(1, 3), light);
    EXPECT_EQ(image.At(3, 5), dark);
    EXPECT_EQ(image.At(5, 3), dark);
    EXPECT_EQ(image.At(5, 5), 0x000000u) << "darkened by both darkening passes";
    EXPECT_EQ(image.At(0, 0), 0xFFFFFFu) << "lightened twice";
    // Width 1 still changes rows and columns 0 and 1 on the lit side, yet (2,2) and the centre
    // keep their grey.
    EXPECT_EQ(image.At(3, 3), 0x808080u);
    EXPECT_EQ(image.At(2, 2), 0x808080u);
}

TEST(ImageFrame, SunkenMirrorsRaised)
{
    RgbPixels image = Grey(6, 6);
    FrameRgbPixels(image, 1, 70, true);
    // Sunken swaps the sides: the top edge takes the dark value, the bottom takes the light one,
    // and the top-left corner becomes black.
    EXPECT_EQ(image.At(3, 0), 0x3A3A3Au);
    EXPECT_EQ(image.At(3, 5), 0xC6C6C6u);
    EXPECT_EQ(image.At(0, 0), 0x000000u);
}

TEST(AhmImage, SettersIgnoreOutOfRangeValues)
{
    TAHMImage image;
    image.SetIntensity(250);
    image.SetIntensity(-1);
    // Both 250 and -1 are ignored, so the default 70 stays.
    EXPECT_EQ(image.Intensity(), 70);
    image.SetBorderwidth(0);
    // A width of 0 is ignored, so the default width 4 stays.
    EXPECT_EQ(image.Borderwidth(), 4);
    image.SetBorderwidth(70);
    EXPECT_EQ(image.Borderwidth(), 70) << "a width equal to the intensity is accepted";

    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(QColor(128, 128, 128));
    image.SetBorderwidth(1);
    image.SetPicture(picture);
    EXPECT_EQ(QColor(image.FramedPicture().pixel(0, 0)), QColor(255, 255, 255));
    const QImage before = image.FramedPicture();
    // Feeding Picture() back in must leave FramedPicture() unchanged, so framing again must not
    // stack a second bevel.
    image.SetPicture(image.Picture());
    EXPECT_EQ(image.FramedPicture(), before);
    // Switching to sunken re-frames at once, and the corner turns from white to black.
    image.SetBorder3DIn(true);
    EXPECT_EQ(QColor(image.FramedPicture().pixel(0, 0)), QColor(0, 0, 0));
}

} // namespace
} // namespace zx
