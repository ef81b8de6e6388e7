#pragma once

// The working folder TempMap beside the program.  Each kind of query writes
// its answer to one fixed file there, so the next query of the same kind
// overwrites it; nothing is kept between runs.

#include <filesystem>
#include <string>

namespace zx {

inline constexpr const char* kTempMapFolderName = "TempMap";

// Fixed answer files of the queries.
inline constexpr const char* kFeatureInfoFile = "Feature.txt";
inline constexpr const char* kAddressAttributesFile = "Feature2.txt";
inline constexpr const char* kMunicipalityPageFile = "Ruian.txt";
inline constexpr const char* kBaseMapPngFile = "mapa.png";
inline constexpr const char* kBaseMapJpgFile = "mapa.jpg";
inline constexpr const char* kTileJpgFile = "Tile.jpg";
inline constexpr const char* kTilePngFile = "Tile.png";

// ProgramDir/TempMap.
std::filesystem::path TempMapFolder();

// Creates the folder (one level) when it is missing; true when it exists.
bool EnsureTempMap();

// ProgramDir/TempMap/name.
std::filesystem::path TempMapFile(const std::string& name);

} // namespace zx
