/*
 * Checks how S-JTSK coordinates map to pixels of the orientation picture and back, and how the
 * marker drawn around a pixel is clipped. Pixel y counts 881.7099 m steps of the x value from
 * 893271. Pixel x counts 894.245 m steps of the y value down from 933826. Both round to the
 * nearest pixel. Pixel (598, 422) is the last one inside; pixel x 0, or one pixel more on either
 * axis, falls outside.
 */
#include "app/logic/orientation_map.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(OrientationMap, JtskToPixel)
{
    struct Case {
        long double x, y;
        OrientationPixel pixel;
        bool inside;
    };
    // Worked Prague case: (1043000 − 893271) / 881.7099 ≈ 169.8 rounds to pixel y 170, and (933826
    // − 743000) / 894.245 ≈ 213.4 rounds to pixel x 213.
    const Case cases[] = {
        // One pixel step from the origin on each axis: the top-left pixel still inside.
        {893271.0L + 881.7099L, 933826.0L - 894.245L, {1, 1}, true},
        {893271.0L, 933826.0L, {0, 0}, false},
        {893271.0L + 881.7099L, 933826.0L, {0, 1}, false},
        // Prague, roughly in the middle-west of the picture.
        {1043000.0L, 743000.0L, {213, 170}, true},
        {893271.0L + 422 * 881.7099L, 933826.0L - 598 * 894.245L, {598, 422}, true},
        {893271.0L + 423 * 881.7099L, 933826.0L - 598 * 894.245L, {598, 423}, false},
        {893271.0L + 422 * 881.7099L, 933826.0L - 599 * 894.245L, {599, 422}, false},
        // Fractions of a pixel go to the nearest one.
        {893271.0L + 2.6L * 881.7099L, 933826.0L - 3.4L * 894.245L, {3, 3}, true},
    };
    for (const Case& c : cases) {
        const OrientationPixel pixel = JtskToOrientationPixel(c.x, c.y);
        EXPECT_EQ(pixel, c.pixel) << static_cast<double>(c.x) << " " << static_cast<double>(c.y);
        EXPECT_EQ(OrientationPixelInside(pixel), c.inside) << pixel.x << "," << pixel.y;
    }
}

TEST(OrientationMap, PixelToJtskInWholeMetres)
{
    struct Case {
        int px, py;
        std::int32_t x, y;
    };
    // Pixels map back as x = 893271 + py·881.7099 and y = 933826 − px·894.245, each rounded to
    // whole metres; for (598, 422), 422 steps of x and 598 steps of y give the values in the
    // comments.
    const Case cases[] = {
        {0, 0, 893271, 933826},
        {1, 1, 894153, 932932},        // 894152.7099, 932931.755
        {598, 422, 1265353, 399067},   // 1265352.5778, 399067.49
        {123, 45, 932948, 823834},     // 932947.9455, 823833.865
    };
    for (const Case& c : cases) {
        std::int32_t x = 0, y = 0;
        OrientationPixelToJtsk(x, y, c.px, c.py);
        EXPECT_EQ(x, c.x) << c.px << "," << c.py;
        EXPECT_EQ(y, c.y) << c.px << "," << c.py;
    }
}

TEST(OrientationMap, MarkerShrinksAtTheEdges)
{
    struct Case {
        OrientationPixel pixel;
        OrientationRect marker, save;
    };
    // The marker reaches 20 pixels each way and is clipped to 0..599 horizontally and 0..423
    // vertically. The save rectangle keeps only its size with both ends counted, so 280..320 gives
    // 41 and 570..599 gives 30.
    const Case cases[] = {
        {{300, 200}, {280, 180, 320, 220}, {0, 0, 41, 41}},
        {{590, 200}, {570, 180, 599, 220}, {0, 0, 30, 41}},  // c = 9: ends at 599
        {{5, 3}, {0, 0, 25, 23}, {0, 0, 26, 24}},
        {{100, 410}, {80, 390, 120, 423}, {0, 0, 41, 34}},
        {{579, 403}, {559, 383, 599, 423}, {0, 0, 41, 41}},
    };
    for (const Case& c : cases) {
        OrientationRect marker, save;
        OrientationMarkerRects(marker, save, c.pixel);
        EXPECT_EQ(marker, c.marker) << c.pixel.x << "," << c.pixel.y;
        EXPECT_EQ(save, c.save) << c.pixel.x << "," << c.pixel.y;
    }
}

} // namespace
} // namespace zx
