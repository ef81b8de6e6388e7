#pragma once

// The coordinate system a ".prj" beside a shapefile names, in the well-known
// text of ESRI and GDAL (WKT 1: GEOGCS, PROJCS ...) or of ISO 19162 (WKT 2:
// GEOGCRS, PROJCRS ...).  The batch and the user map read shapefiles in
// S-JTSK (Křovák) only; a file in any other system is refused before anything
// is written or replaced.

#include <filesystem>
#include <string>
#include <string_view>

namespace zx {

enum class PrjSystem {
    Unknown,     // no .prj, or one the program cannot tell
    Krovak,      // a projected system on the Křovák projection
    Geographic,  // latitude and longitude (or geocentric coordinates)
    OtherProjection,
};

struct PrjDescription {
    PrjSystem System = PrjSystem::Unknown;
    std::string Name;  // the system's name as the file gives it, Windows-1250, at most 80 characters
};

PrjDescription DescribePrj(std::string_view wkt);

// The .prj of the shapefile (same folder and name, the extension in any case).
PrjDescription PrjBesideShapefile(const std::filesystem::path& shapefile);

// The refusal of a shapefile in a foreign system, ending with what became of
// its points (outcome); empty when it is S-JTSK or cannot be told.
std::string ForeignSystemMessage(const PrjDescription& prj, std::string_view outcome);

} // namespace zx
