#pragma once

// The requests of the cadastral information query and the one rule for
// addresses taken from answers: only pages of the cadastral web site are
// fetched or opened.

#include <string>
#include <string_view>

namespace zx {

// The INSPIRE cadastral-parcel WFS for the parcels at the point X, Y.
std::string ParcelWfsRequestUrl(long double x, long double y);
// The cadastral map's GetFeatureInfo for the parcel (text/xml) and for the
// building (text/plain) at the point.
std::string ParcelFeatureInfoRequestUrl(long double x, long double y);
std::string BuildingFeatureInfoRequestUrl(long double x, long double y);

// The site's base + "/" + path (path without its leading slash).
std::string CadastralSiteAddress(std::string_view path);
// The address of a parcel's page from its identifier.
std::string ParcelPageAddressOf(std::string_view identifier);

// True for an http(s) address on the cadastral web site without blanks,
// quotes, control characters or non-ASCII bytes.
bool IsCadastralSiteAddress(std::string_view address);
// The address when it is one of the site's, else empty.
std::string SiteAddressOrEmpty(std::string_view address);

} // namespace zx
