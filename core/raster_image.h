#pragma once

// A picture in memory: rows from the top, 4 bytes per pixel in the order
// red, green, blue, alpha.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zx {

struct RasterImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    RasterImage() = default;
    // Filled with one opaque colour given as red, green, blue.
    RasterImage(int w, int h, std::uint8_t r = 255, std::uint8_t g = 255, std::uint8_t b = 255);

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* pixel(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* pixel(int x, int y) const
    {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }

    bool operator==(const RasterImage&) const = default;
};

// Decoders refuse pictures above this many pixels rather than trying to hold them.
inline constexpr std::size_t kMostImagePixels = 100'000'000;

} // namespace zx
