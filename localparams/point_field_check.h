#pragma once

// "Ověřit data na stránkách ČÚZK": the national point-field service is asked
// (WMS 1.3.0 GetFeatureInfo of a 1 m box at the point) for the description
// page of a point of the point field at the S-JTSK position, which is then
// opened in the browser.

#include <string>
#include <string_view>

namespace zx {

// The request to the point-field host (serviceCatalogue.PointFieldWms) for S-JTSK Y, X.
std::string PointFieldRequestUrl(const std::string& host, long double y, long double x);

// The page address in an answer (UTF-8 lines): the text after
// Name="GEODETICKE_UDAJE"> up to the next "</", with every "amp;" removed, in
// Windows-1250; the last one wins; empty when the answer holds none.
std::string PointFieldPageFromAnswer(std::string_view answer);

enum class PointFieldResult {
    Opened,
    BadCoordinates,      // Y or X does not read as a number
    OutOfLimits,         // outside 400 000 ≤ Y ≤ 950 000, 900 000 ≤ X ≤ 1 300 000
    ServiceUnavailable,  // the download failed
    ServiceError,        // the service answered with an HTTP error
    NoPoint,             // the answer names no point
    NotAWebAddress,      // the answer names something that is no web page
};

// The Czech message of a result; empty for Opened.
std::string PointFieldMessage(PointFieldResult result);

// The whole check: the answer goes to TempMap/Feature.txt and the page is
// opened through the platform's URL opener.
PointFieldResult CheckPointField(const std::string& yText, const std::string& xText);

} // namespace zx
