#pragma once

// The SMO-5 town blocks: 202 blocks of 25 km (Y) × 20 km (X), each with its
// origin, the north-east corner (smallest X and Y) in whole kilometres, and
// 10 × 10 sheets of 2.5 km × 2 km.  Two namings exist: Czech, and federal,
// where seven border blocks carry the name of a Slovak neighbour town and the
// table is ordered by those names.  Row i − 1 of each array is town i.

namespace zx {

inline constexpr int kSmoTownCount = 202;

struct SmoTownRow {
    const char* Name;
    int OriginX;  // km
    int OriginY;  // km
};

struct SmoDesignationRow {
    const char* CzechName;
    const char* FederalName;
    const char* Nomenclature;
    const char* Abbreviation;
};

extern const SmoTownRow kSmoTownsCzech[kSmoTownCount];
extern const SmoTownRow kSmoTownsFederal[kSmoTownCount];
extern const SmoDesignationRow kSmoDesignationTable[kSmoTownCount];

} // namespace zx
