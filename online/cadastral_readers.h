#pragma once

// Readers of the answers of the cadastral information query.  Each reads a
// whole answer (UTF-8 bytes as they arrived) into KatNemInfo; addresses are
// kept only when they lie on the cadastral web site.

#include "online/kat_nem_info.h"

#include <string>
#include <string_view>

namespace zx {

// The parcel of the feature service: the last member whose outer ring holds
// the point and none of whose holes does.
struct WfsParcel {
    bool found = false;  // a member holds the point and names its identifier
    std::string identifier;
    std::string number;
    std::string area;
    std::string territoryCode;
};
WfsParcel ReadParcelWfsAnswer(std::string_view answer, long double x, long double y);

// The parcel of the cadastral map's text/xml point query; true when it named
// a parcel number.
bool ReadParcelFeatureInfoAnswer(std::string_view answer, KatNemInfo& info);

// The building of the cadastral map's text/plain point query; true when it
// named a building.
bool ReadBuildingFeatureInfoAnswer(std::string_view answer, KatNemInfo& info);

// The parcel's page.  With checkDistance the parcel's definition point must
// lie within 3 m of the queried point in X and in Y; otherwise the parcel
// status becomes 1 and reading stops: the result is then false.
bool ReadParcelPage(std::string_view page, KatNemInfo& info, bool checkDistance);

// The page listing the parcel's buildings: building 1 and the count.
void ReadParcelBuildingsPage(std::string_view page, KatNemInfo& info);

// The page of building n (1..5).
void ReadBuildingPage(std::string_view page, KatNemInfo& info, int n);

} // namespace zx
