#pragma once

// The requests of the information queries: a GET whose query values are all
// percent-escaped (so braces, quotes, blanks and Czech letters travel as
// ASCII), the one-metre point box of the WMS point queries, and the download
// of an answer into the shared answer file.

#include "core/http_get.h"

#include <string>
#include <utility>
#include <vector>

namespace zx {

using QueryParams = std::vector<std::pair<std::string, std::string>>;

// base + path + "?" + name=escaped value pairs joined by "&".
std::string QueryUrl(const std::string& base, const std::string& path, const QueryParams& params);

// The query service of the geographic names, on serviceCatalogue.GeographicNames.
inline constexpr const char* kGeoNamesPath = "/iqs3/iqs.aspx";

// A "getquery" through the geoportal's query proxy of the query service's
// layer layerId with an OGC filter: page (from 1) of rows records, as XML
// with their boxes in S-JTSK.
std::string GeoportalQueryUrl(const std::string& layerId, const std::string& filter, int rows, int page);

// The box with the S-JTSK point X, Y at its lower-left corner in the axes and
// signs of EPSG:102067: -Y,-X,side-Y,side-X, each with the given decimals.
std::string PointBox(long double x, long double y, int decimals, long double side = 1.0L);

// A WMS GetFeatureInfo query of that box as a 2 x 2 picture in EPSG:102067:
// box, size, CRS, the layer parameters, then the pixel (I = J = pixel), the
// WMS version and the answer's format.  The box is one metre square unless
// the service is asked for a wider one.
std::string FeatureInfoUrl(const std::string& base, const std::string& path, long double x, long double y,
                           int boxDecimals, const QueryParams& layers, int pixel, const std::string& infoFormat,
                           long double boxSide = 1.0L);

// GET into TempMap/Feature.txt (the folder created when missing) and the
// whole answer read back; false when no answer arrived.
bool DownloadAnswer(const std::string& url, std::string& answer);
// The same into another fixed answer file of TempMap; a caller with a stop
// passes it as the hook (TempMapDownload).
bool DownloadAnswer(const std::string& url, const std::string& fileName, std::string& answer,
                    const SocketEventHook& onSocketEvent = {});

} // namespace zx
