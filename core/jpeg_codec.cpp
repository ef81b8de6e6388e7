#include "core/jpeg_codec.h"

#include "core/whole_file.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace zx {
namespace {

// libjpeg ends the program in error_exit unless it jumps back; the jump only
// crosses libjpeg's C frames and the plain locals of the functions below.
struct JumpingErrors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void JumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JumpingErrors*>(info->err)->back, 1);
}

void Quiet(j_common_ptr, int) {}
void QuietOutput(j_common_ptr) {}

// The error manager for either direction: errors jump back, messages are dropped.
jpeg_error_mgr* JumpingErrorManager(JumpingErrors& errors)
{
    jpeg_error_mgr* manager = jpeg_std_error(&errors.manager);
    manager->error_exit = JumpBack;
    manager->emit_message = Quiet;
    manager->output_message = QuietOutput;
    return manager;
}

// Fills rgb (3 bytes per pixel) or returns false; no C++ object with a
// destructor lives in this frame across setjmp.
bool DecodeJpeg(std::FILE* in, std::vector<std::uint8_t>& rgb, int& width, int& height)
{
    jpeg_decompress_struct info;
    JumpingErrors errors;
    info.err = JumpingErrorManager(errors);
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, in);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_calc_output_dimensions(&info);
    if (info.output_width == 0 || info.output_height == 0 ||
        static_cast<std::size_t>(info.output_width) * info.output_height > kMostImagePixels) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    rgb.resize(static_cast<std::size_t>(width) * height * 3);
    jpeg_start_decompress(&info);
    // Each pass reads at least one row or raises an error; the cap guards a
    // decoder that would report none.
    for (int pass = 0; info.output_scanline < info.output_height && pass <= height; ++pass) {
        JSAMPROW row = rgb.data() + static_cast<std::size_t>(info.output_scanline) * width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    const bool complete = info.output_scanline == info.output_height;
    if (complete)
        jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return complete;
}

// The encoder's output buffer, which libjpeg allocates with malloc and grows.
struct EncodedBuffer {
    unsigned char* data = nullptr;
    unsigned long size = 0;
    ~EncodedBuffer() { std::free(data); }
};

bool EncodeJpegInto(EncodedBuffer& out, const std::vector<std::uint8_t>& rgb, int width, int height, int quality)
{
    jpeg_compress_struct info;
    JumpingErrors errors;
    info.err = JumpingErrorManager(errors);
    if (setjmp(errors.back)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &out.data, &out.size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    for (int pass = 0; info.next_scanline < info.image_height && pass <= height; ++pass) {
        JSAMPROW row = const_cast<std::uint8_t*>(rgb.data()) + static_cast<std::size_t>(info.next_scanline) * width * 3;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

bool LoadJpegFile(const std::filesystem::path& file, RasterImage& image)
{
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in)
        return false;
    std::vector<std::uint8_t> rgb;
    int width = 0, height = 0;
    const bool decoded = DecodeJpeg(in, rgb, width, height);
    std::fclose(in);
    if (!decoded)
        return false;
    RasterImage result;
    result.width = width;
    result.height = height;
    result.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t p = 0, n = static_cast<std::size_t>(width) * height; p < n; ++p) {
        result.rgba[p * 4] = rgb[p * 3];
        result.rgba[p * 4 + 1] = rgb[p * 3 + 1];
        result.rgba[p * 4 + 2] = rgb[p * 3 + 2];
        result.rgba[p * 4 + 3] = 255;
    }
    image = std::move(result);
    return true;
}

bool EncodeJpeg(const RasterImage& image, std::string& bytes, int quality)
{
    if (image.empty())
        return false;
    std::vector<std::uint8_t> rgb;
    rgb.reserve(image.rgba.size() / 4 * 3);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4)
        rgb.insert(rgb.end(), {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]});
    EncodedBuffer out;
    if (!EncodeJpegInto(out, rgb, image.width, image.height, quality) || !out.data)
        return false;
    bytes.assign(reinterpret_cast<const char*>(out.data), out.size);
    return true;
}

bool SaveJpegFile(const std::filesystem::path& file, const RasterImage& image, std::string& message, int quality)
{
    return SaveEncodedFile(
        file, [&image, quality](std::string& bytes) { return EncodeJpeg(image, bytes, quality); }, message);
}

} // namespace zx
