#pragma once

// The browser links of the main window's toolbar.

#include <string>

namespace zx {

// Host of the commercial web map portal the point is shown on.
inline constexpr const char* kWebMapPortalHost = "www.mapy.cz";

// The point on the web map portal, from its UTM zone-33 coordinates (the
// portal's own planar units are 1/32 m with a false origin).  Every value in
// the fragment is URL-escaped, so the description's blanks and Czech letters
// cannot end the address early.
std::string WebMapPortalUrl(long double utmZone33East, long double utmZone33North);

// The national cadastre viewer at the S-JTSK point, rounded to whole metres.
std::string CadastreViewerLink(long double jtskX, long double jtskY);

} // namespace zx
