#pragma once

// What the cadastral information query found for one S-JTSK point: the
// parcel, the building on it, their land use, protections and the addresses
// of their pages on the cadastral web site.  Texts are Windows-1250.

#include <array>
#include <string>

namespace zx {

inline constexpr int kCadastralProtectionCount = 5;

struct CadastralBuilding {
    std::string Name;
    std::string Number;
    std::string PageAddress;
    std::string LandUse;
    std::string OwnersAddress;
    long double DefinitionX = 0.0L, DefinitionY = 0.0L;
    std::array<std::string, kCadastralProtectionCount> Protections;
    bool operator==(const CadastralBuilding&) const = default;
};

struct KatNemInfo {
    long double PointX = 0.0L, PointY = 0.0L;
    int ParcelStatus = 0;           // 0 found, 1 not found, -1 query failed
    int BuildingStatus = 0;         // 0 found, 1 not found or not asked, -1 query failed
    int ParcelPageStatus = 0;       // -1 when the parcel's page failed to download
    int BuildingPageStatus = 0;     // -1 when the building's page failed to download
    int SubordinatePageStatus = 0;  // -1 when the page of the parcel's buildings failed to download
    std::string ParcelNumber;
    std::string CadastralTerritory;
    std::string CadastralTerritoryCode;
    std::string Area;  // square metres
    std::string ParcelPageAddress;
    std::string Building;  // house number text
    std::string BuildingParcel;
    std::string BuildingTerritory;
    std::string BuildingTerritoryCode;
    std::string BuildingType;
    std::string MunicipalityPart;
    std::string CityDistrict;
    std::string BuildingPageAddress;
    std::string BuildingParcelPageAddress;
    std::string NumberingKind;  // "stavební" or "pozemková"
    std::string LandType;
    std::string LandUse;
    std::string ParcelOwnersAddress;
    std::string ParcelBuildingsAddress;
    std::array<std::string, kCadastralProtectionCount> ParcelProtections;
    long double ParcelDefinitionX = 0.0L, ParcelDefinitionY = 0.0L;
    int BuildingCount = 0;
    // Only the first is filled; the site lists the others on their own pages.
    std::array<CadastralBuilding, 5> Buildings;
    bool operator==(const KatNemInfo&) const = default;
};

} // namespace zx
