#pragma once

// The .3DV file of a refined 3D terrain grid: exactly 3,840,068 bytes,
// little-endian, no signature: centre X and Y (10-byte extended), zoom and
// map type (Int32), middle, minimum and maximum height and vertical scale
// (extended), then the 800 × 600 heights as doubles, column-major.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace zx {

inline constexpr std::size_t kTerrain3DHeaderBytes = 68;
inline constexpr std::size_t kTerrain3DFileBytes = 3'840'068;
inline constexpr const char* kTerrain3DFilter = "soubory 3D profilu (*.3Dv)|*.3Dv";

struct Terrain3DFileContents {
    long double CentreX = 0.0L, CentreY = 0.0L;
    int Zoom = 0;
    int MapType = -1;
    long double MidHeight = 0.0L, MinHeight = 0.0L, MaxHeight = 0.0L, VerticalScale = 1.0L;
    std::vector<double> Heights;  // 480,000, column-major
};

std::vector<std::uint8_t> EncodeTerrain3DFile(const Terrain3DFileContents& contents);
// The contents of a file that can stand behind a view: the exact size, a
// zoom of 4..18 and finite numbers throughout.  Otherwise false with the
// Czech reason in message, and contents untouched.
bool DecodeTerrain3DFile(std::span<const std::uint8_t> bytes, Terrain3DFileContents& contents, std::string& message);

bool ReadTerrain3DFile(const std::filesystem::path& file, Terrain3DFileContents& contents, std::string& message);
bool WriteTerrain3DFile(const std::filesystem::path& file, const Terrain3DFileContents& contents, std::string& message);

// A chosen name gets ".3Dv" unless its extension, upper-cased, is ".3DV".
std::filesystem::path CompletedTerrain3DName(const std::filesystem::path& chosen);

} // namespace zx
