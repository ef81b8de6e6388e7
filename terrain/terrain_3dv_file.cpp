/*
 * Converts between Terrain3DFileContents and the fixed .3DV byte layout, and reads or writes whole
 * files. Encoding appends the header fields in order, then one double for each cell. Decoding
 * reads from the fixed offsets 0, 10, 20, 24, 28, 38, 48 and 58, and the heights from 68. It
 * checks the size, the zoom and that every number is finite before it writes any output.
 * ReadTerrain3DFile checks the size before loading the file; WriteTerrain3DFile encodes and saves
 * in one piece.
 */
#include "terrain/terrain_3dv_file.h"

#include "core/extended_codec.h"
#include "core/whole_file.h"
#include "terrain/terrain_grid_3d.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstring>

namespace zx {
namespace {

void PutExtended(std::vector<std::uint8_t>& out, long double value)
{
    const Extended10 bytes = EncodeExtended(value);
    out.insert(out.end(), bytes.begin(), bytes.end());
}

void PutInt32(std::vector<std::uint8_t>& out, std::int32_t value)
{
    // Going through unsigned keeps the shifts defined for negative values; the bytes are written
    // low first.
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

std::int32_t Int32At(const std::uint8_t* p)
{
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return static_cast<std::int32_t>(u);
}

double DoubleAt(const std::uint8_t* p)
{
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i)
        u |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    // The eight bytes are taken as the bits of a double, so NaN or infinity can come out; the
    // caller checks for them.
    return std::bit_cast<double>(u);
}

} // namespace

std::vector<std::uint8_t> EncodeTerrain3DFile(const Terrain3DFileContents& contents)
{
    std::vector<std::uint8_t> out;
    // 68 header bytes plus 480,000 × 8 height bytes give 3,840,068, so the vector is sized once.
    out.reserve(kTerrain3DFileBytes);
    PutExtended(out, contents.CentreX);
    PutExtended(out, contents.CentreY);
    PutInt32(out, contents.Zoom);
    PutInt32(out, contents.MapType);
    PutExtended(out, contents.MidHeight);
    PutExtended(out, contents.MinHeight);
    PutExtended(out, contents.MaxHeight);
    PutExtended(out, contents.VerticalScale);
    for (int i = 0; i < kGrid3DCells; ++i) {
        // A short Heights vector is padded with 0 to the full cell count; extra heights are
        // dropped.
        const double h = i < static_cast<int>(contents.Heights.size()) ? contents.Heights[static_cast<std::size_t>(i)] : 0.0;
        const auto u = std::bit_cast<std::uint64_t>(h);
        for (int b = 0; b < 8; ++b)
            out.push_back(static_cast<std::uint8_t>(u >> (8 * b)));
    }
    return out;
}

bool DecodeTerrain3DFile(std::span<const std::uint8_t> bytes, Terrain3DFileContents& contents, std::string& message)
{
    // The size check comes first, so every fixed offset below lies inside the buffer.
    if (bytes.size() != kTerrain3DFileBytes) {
        message = "Soubor není soubor 3D profilu: nemá délku 3 840 068 bajtů.";
        return false;
    }
    const std::uint8_t* p = bytes.data();
    Terrain3DFileContents read;
    read.CentreX = DecodeExtended(p);
    read.CentreY = DecodeExtended(p + 10);
    read.Zoom = Int32At(p + 20);
    read.MapType = Int32At(p + 24);
    read.MidHeight = DecodeExtended(p + 28);
    read.MinHeight = DecodeExtended(p + 38);
    read.MaxHeight = DecodeExtended(p + 48);
    read.VerticalScale = DecodeExtended(p + 58);
    // A zoom outside 4..18 is rejected before any height is read.
    if (read.Zoom < 4 || read.Zoom > 18) {
        message = "Soubor 3D profilu je poškozen: neplatné rozlišení (ZOOM " + std::to_string(read.Zoom) + ").";
        return false;
    }
    const long double header[] = {read.CentreX,   read.CentreY,   read.MidHeight,
                                  read.MinHeight, read.MaxHeight, read.VerticalScale};
    bool finite = std::all_of(std::begin(header), std::end(header), [](long double v) { return std::isfinite(v); });
    read.Heights.resize(kGrid3DCells);
    // The loop ends at the first non-finite height; a non-finite header skips it altogether.
    for (std::size_t i = 0; finite && i < read.Heights.size(); ++i) {
        read.Heights[i] = DoubleAt(p + kTerrain3DHeaderBytes + 8 * i);
        finite = std::isfinite(read.Heights[i]);
    }
    if (!finite) {
        message = "Soubor 3D profilu je poškozen: obsahuje neplatná čísla.";
        return false;
    }
    // contents is assigned only here, so every failure leaves it as it was.
    contents = std::move(read);
    return true;
}

bool ReadTerrain3DFile(const std::filesystem::path& file, Terrain3DFileContents& contents, std::string& message)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // A missing path makes file_size fail, and a non-regular one fails the second test; both give
    // the same message.
    if (error || !std::filesystem::is_regular_file(file, error)) {
        message = "Soubor 3D profilu nelze otevřít.";
        return false;
    }
    // Checking the size before reading keeps a wrong file out of memory. DecodeTerrain3DFile
    // repeats the check for callers that pass bytes directly.
    if (size != kTerrain3DFileBytes) {
        message = "Soubor není soubor 3D profilu: nemá délku 3 840 068 bajtů.";
        return false;
    }
    std::string bytes;
    if (!ReadWholeFile(file, bytes)) {
        message = "Soubor 3D profilu nelze přečíst.";
        return false;
    }
    return DecodeTerrain3DFile(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), contents,
                               message);
}

bool WriteTerrain3DFile(const std::filesystem::path& file, const Terrain3DFileContents& contents, std::string& message)
{
    const std::vector<std::uint8_t> bytes = EncodeTerrain3DFile(contents);
    return SaveWholeFile(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                         "Soubor 3D profilu nelze zapsat.", message);
}

std::filesystem::path CompletedTerrain3DName(const std::filesystem::path& chosen)
{
    std::string extension = chosen.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // "a.3dv" stays as it is; "a.txt" becomes "a.txt.3Dv" and "a" becomes "a.3Dv".
    if (extension == ".3DV")
        return chosen;
    return std::filesystem::path(chosen.string() + ".3Dv");
}

} // namespace zx
