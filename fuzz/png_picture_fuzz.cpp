// PNG files: the read of any picture as colours, and the read of overlay
// pictures that keeps a palette with its transparency, with the drawing of
// what it reads over a map picture.

#include "core/png_codec.h"
#include "maps/overlay_drawing.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string file = "/tmp/zx_png_fuzz_" + std::to_string(getpid()) + ".png";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    zx::RasterImage image;
    (void)zx::LoadPngFile(file, image);
    zx::PngPicture picture;
    if (zx::LoadPngPicture(file, picture) && static_cast<long long>(picture.width) * picture.height <= 4'000'000) {
        zx::RasterImage map(64, 48);
        zx::OverlayOptions options;
        options.opacity = 100;
        options.paletteMap = {0x0000FF, 0x00FF00};
        zx::DrawOverlayPicture(map, picture, options);
        const int colours[5] = {1, 2, 3, 4, 5};
        options.paletteMap = zx::CadastralPaletteMap(picture, colours);
        zx::DrawOverlayPicture(map, picture, options);
    }
    std::remove(file.c_str());
    return 0;
}
