#pragma once

// The raised or sunken 3D border worked into a picture's own edge pixels.

#include <cstdint>
#include <vector>

namespace zx {

// Pixels as 0xRRGGBB, row by row.
struct RgbPixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    void Set(int x, int y, std::uint32_t value) { pixels[static_cast<std::size_t>(y * width + x)] = value; }
};

// Four passes over bands of borderWidth + 1 lines, each darkening (every
// component minus intensity, not below 0) or lightening (plus, not above 255)
// what the earlier passes left: sunken darkens top and left and lightens
// bottom and right, raised the other way round.
void FrameRgbPixels(RgbPixels& image, int borderWidth, int intensity, bool sunken);

} // namespace zx
