#pragma once

// The working folder TempMap beside the program, or in the user's cache
// folder where the program's folder cannot be written (an installed
// program).  Each kind of query writes its answer to one fixed file there, so
// the next query of the same kind overwrites it; nothing is kept between runs.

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

// The folder chosen at start (workFolders.TempMapDir), else ProgramDir/TempMap.
std::filesystem::path TempMapFolder();

// Creates TempMap beside the program when files can be written there, else
// in cacheDir (with its parents); the folder created, empty when neither
// could be.
std::string CreateTempMapFolder(const std::string& programDir, const std::string& cacheDir);

// Creates the folder when it is missing; true when it exists.
bool EnsureTempMap();

// TempMapFolder()/name.
std::filesystem::path TempMapFile(const std::string& name);

} // namespace zx
