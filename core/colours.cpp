/*
 * Packs and unpacks colours as R + 256·G + 65536·B and blends two of them channel by channel.
 */
#include "core/colours.h"

#include "core/rounding.h"

#include <algorithm>

namespace zx {

void SplitRGB(int colour, int& r, int& g, int& b)
{
    r = colour & 0xFF;
    g = (colour >> 8) & 0xFF;
    b = (colour >> 16) & 0xFF;
}

int ComposeRGB(int r, int g, int b)
{
    return r + 256 * g + 65536 * b;
}

int BlendColors(int colour1, int colour2, long double percent)
{
    // percent / 100 rather than percent * 0.01: exact for the halves.
    const long double w = percent / 100.0L;
    int c1[3], c2[3], mixed[3];
    SplitRGB(colour1, c1[0], c1[1], c1[2]);
    SplitRGB(colour2, c2[0], c2[1], c2[2]);
    for (int i = 0; i < 3; ++i)
        mixed[i] = static_cast<int>(std::clamp<long long>(RoundToInt(w * c1[i] + (1.0L - w) * c2[i]), 0, 255));
    return ComposeRGB(mixed[0], mixed[1], mixed[2]);
}

} // namespace zx
