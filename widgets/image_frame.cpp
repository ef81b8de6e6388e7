/*
 * Gives a picture a 3D edge by shifting the brightness of its outer pixel bands in place.
 * FrameRgbPixels runs one pass per side, each lightening or darkening its bands through Shift, and
 * the pixel helper ignores any coordinate outside the image.
 */
#include "widgets/image_frame.h"

#include <algorithm>

namespace zx {

namespace {

// Moves each of the three 8-bit channels by delta and clamps it to 0..255; bits above the red byte
// are dropped. For example, 0x10F0FF with delta 20 gives 0x24FFFF.
std::uint32_t Shift(std::uint32_t rgb, int delta)
{
    auto channel = [&](int shift) {
        const int value = static_cast<int>((rgb >> shift) & 0xFF) + delta;
        return static_cast<std::uint32_t>(std::clamp(value, 0, 255)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

} // namespace

void FrameRgbPixels(RgbPixels& image, int borderWidth, int intensity, bool sunken)
{
    const int w = image.width, h = image.height;
    auto pixel = [&](int x, int y, int delta) {
        if (x >= 0 && y >= 0 && x < w && y < h)
            image.Set(x, y, Shift(image.At(x, y), delta));
    };
    enum Edge { Top, Left, Bottom, Right };
    auto pass = [&](Edge edge, int delta) {
        // Band i runs along line i of its side, from position i through w - i (or h - i). With
        // borderWidth 1 on a 10-wide image, the top pass touches columns 0..10 of row 0 and
        // columns 1..9 of row 1, and pixel drops column 10.
        for (int i = 0; i <= borderWidth; ++i) {
            const int last = (edge == Top || edge == Bottom) ? w - i : h - i;
            for (int p = i; p <= last; ++p) {
                switch (edge) {
                case Top: pixel(p, i, delta); break;
                case Left: pixel(i, p, delta); break;
                case Bottom: pixel(p, h - i, delta); break;
                case Right: pixel(w - i, p, delta); break;
                }
            }
        }
    };
    if (sunken) {
        pass(Top, -intensity);
        pass(Left, -intensity);
        pass(Bottom, intensity);
        pass(Right, intensity);
    } else {
        pass(Bottom, -intensity);
        pass(Right, -intensity);
        pass(Top, intensity);
        pass(Left, intensity);
    }
}

} // namespace zx
