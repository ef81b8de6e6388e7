#pragma once

// The answer of the online administrative-units query for an S-JTSK point:
// the units that contain it, as the service names them (Windows-1250 texts).
// The republic test needs only the status.

#include <string>

namespace zx {

inline constexpr int kAdminUnitsFound = 0;        // a cadastral territory lies at the point
inline constexpr int kAdminUnitsNone = 1;         // the service answered: no territory, outside the republic
inline constexpr int kAdminUnitsUnavailable = -1; // no answer or an unreadable one

struct SpravClen {
    int Status = kAdminUnitsUnavailable;
    // "neexistuje [" + MilitaryArea + "]" when the service gives none inside a military area.
    std::string BasicSettlementUnit;
    std::string Region;
    std::string District;
    std::string CadastralTerritory;
    std::string CadastralTerritoryCode;
    std::string Municipality;
    std::string MunicipalityCode;
    std::string AuthorisedOffice;      // municipality with an authorised municipal office
    std::string ExtendedPowers;        // municipality with extended powers
    std::string MilitaryArea;          // from "Vojenský újezd" on
    bool operator==(const SpravClen&) const = default;
};

} // namespace zx
