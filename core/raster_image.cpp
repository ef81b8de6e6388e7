/*
 * Fills a new picture with one opaque colour.
 */
#include "core/raster_image.h"

namespace zx {

RasterImage::RasterImage(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b)
    : width(w > 0 ? w : 0), height(h > 0 ? h : 0)
{
    // A width or height below 1 was held at 0 above, so the buffer is then empty and the loop does
    // nothing.
    rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        rgba[i + 3] = 255;
    }
}

} // namespace zx
