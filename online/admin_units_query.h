#pragma once

// The administrative units at an S-JTSK point from the national geoportal's
// administrative-units map service (a WMS GetFeatureInfo point query).

#include "core/admin_units.h"

#include <string>
#include <string_view>

namespace zx {

// The GetFeatureInfo address for the point X, Y (positive S-JTSK metres).
std::string AdminUnitsRequestUrl(long double x, long double y);

// The units an answer names.  Status kAdminUnitsUnavailable when the answer
// is not XML or holds no feature collection (an error page, an exception
// report), kAdminUnitsNone when it names no cadastral territory.
SpravClen ReadAdminUnitsAnswer(std::string_view answer);

// Asks the service; status kAdminUnitsUnavailable, all texts empty, when no
// answer arrived.  Shows nothing.
SpravClen QueryAdminUnitsOnline(long double x, long double y);

// Installs QueryAdminUnitsOnline as the conversion core's online service.
void InstallAdminUnitsService();

} // namespace zx
