/*
 * Resolves stored colours to RGB and scales integers with rounding, both as plain functions
 * without state.
 */
#include "widgets/tcolor.h"

#include <array>
#include <cstdlib>

namespace zx {

TColor ColorToRGB(TColor color)
{
    // Only colours with all four high-byte bits set count as system colours; any other colour
    // keeps just its low 24 bits.
    if ((color & SystemColorFlag) != SystemColorFlag)
        return color & 0xFFFFFF;
    // The classic scheme of the desktop the windows were laid out on.
    static constexpr std::array<TColor, 31> scheme{
        RGBColor(200, 200, 200), RGBColor(0, 0, 0),       RGBColor(153, 180, 209), RGBColor(191, 205, 219),
        RGBColor(240, 240, 240), RGBColor(255, 255, 255), RGBColor(100, 100, 100), RGBColor(0, 0, 0),
        RGBColor(0, 0, 0),       RGBColor(0, 0, 0),       RGBColor(180, 180, 180), RGBColor(244, 247, 252),
        RGBColor(171, 171, 171), RGBColor(0, 120, 215),   RGBColor(255, 255, 255), RGBColor(240, 240, 240),
        RGBColor(160, 160, 160), RGBColor(109, 109, 109), RGBColor(0, 0, 0),       RGBColor(0, 0, 0),
        RGBColor(255, 255, 255), RGBColor(105, 105, 105), RGBColor(227, 227, 227), RGBColor(0, 0, 0),
        RGBColor(255, 255, 225), RGBColor(0, 0, 0),       RGBColor(0, 102, 204),   RGBColor(185, 209, 234),
        RGBColor(215, 228, 242), RGBColor(0, 120, 215),   RGBColor(240, 240, 240)};
    // Only the low byte indexes the scheme, so clBtnFace uses entry 15; an index of 31 or more
    // gives 0.
    const TColor index = color & 0xFF;
    return index < scheme.size() ? scheme[index] : 0;
}

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long product = static_cast<long long>(a) * b;
    long long quotient = product / c;
    const long long remainder = product % c;
    // Example: MulDiv(5, 1, 2) has quotient 2 and remainder 1, and 1*2 >= 2 gives 3; MulDiv(-5, 1,
    // 2) gives -3, because the signs differ.
    if (std::llabs(remainder) * 2 >= std::llabs(static_cast<long long>(c)))
        quotient += ((product < 0) != (c < 0)) ? -1 : 1;
    return static_cast<int>(quotient);
}

} // namespace zx
