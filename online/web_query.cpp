/*
 * Builds the request URLs of the information queries and fetches their answers. QueryUrl appends
 * name=value pairs, each value escaped by UrlEncodeCzech, to base + path; GeoportalQueryUrl and
 * FeatureInfoUrl fill their fixed parameter lists and hand them to it. DownloadAnswer fetches a
 * URL into a TempMap file and reads that file back whole; the shorter form uses kFeatureInfoFile.
 */
#include "online/web_query.h"

#include "core/number_text.h"
#include "core/service_catalogue.h"
#include "core/temp_map.h"
#include "core/text_conversion.h"
#include "core/web_access.h"
#include "core/whole_file.h"

namespace zx {

std::string QueryUrl(const std::string& base, const std::string& path, const QueryParams& params)
{
    std::string url = base + path;
    // The first pair gets '?' and every later one '&'; with no parameters the URL is base + path
    // alone, without '?'.
    char separator = '?';
    for (const auto& [name, value] : params) {
        url += separator;
        // Only the value is escaped; the name is appended as it stands.
        url += name + "=" + UrlEncodeCzech(value);
        separator = '&';
    }
    return url;
}

std::string GeoportalQueryUrl(const std::string& layerId, const std::string& filter, int rows, int page)
{
    // The serverurl value, a whole URL ending in "?", travels escaped inside this one parameter.
    const QueryParams params{{"request", "getquery"},
                             {"id", layerId},
                             {"format", "text/xml"},
                             {"filter", filter},
                             {"RETURNBBOX", "1"},
                             {"transform", "1"},
                             {"serverurl", serviceCatalogue.GeographicNames + kGeoNamesPath + "?"},
                             {"_search", "false"},
                             {"rows", std::to_string(rows)},
                             {"page", std::to_string(page)},
                             {"sidx", ""},
                             {"sord", "asc"}};
    return QueryUrl(serviceCatalogue.GeoportalQueryProxy, "/Geoprohlizec_proxy/qshandler.ashx", params);
}

std::string PointBox(long double x, long double y, int decimals, long double side)
{
    const auto number = [decimals](long double value) { return FormatFixed(value, 0, decimals); };
    // For x = 100, y = 200, side 1 and no decimals the box is "-200,-100,-199,-99", since side - y
    // = -199 and side - x = -99.
    return number(-y) + "," + number(-x) + "," + number(side - y) + "," + number(side - x);
}

std::string FeatureInfoUrl(const std::string& base, const std::string& path, long double x, long double y,
                           int boxDecimals, const QueryParams& layers, int pixel, const std::string& infoFormat,
                           long double boxSide)
{
    QueryParams params{{"BBOX", PointBox(x, y, boxDecimals, boxSide)}, {"WIDTH", "2"}, {"HEIGHT", "2"}, {"CRS", "EPSG:102067"}};
    // The layer parameters follow the box, size and CRS in their given order, and QueryUrl keeps
    // that order.
    params.insert(params.end(), layers.begin(), layers.end());
    const std::string at = std::to_string(pixel);
    params.insert(params.end(), {{"I", at},
                                 {"J", at},
                                 {"version", "1.3.0"},
                                 {"service", "WMS"},
                                 {"INFO_FORMAT", infoFormat},
                                 {"request", "GetFeatureInfo"},
                                 {"styles", ""}});
    return QueryUrl(base, path, params);
}

bool DownloadAnswer(const std::string& url, std::string& answer)
{
    return DownloadAnswer(url, kFeatureInfoFile, answer);
}

bool DownloadAnswer(const std::string& url, const std::string& fileName, std::string& answer,
                    const SocketEventHook& onSocketEvent)
{
    // Cleared first, so a failed download leaves the answer empty.
    answer.clear();
    if (!TempMapDownload(url, fileName, nullptr, onSocketEvent))
        return false;
    ReadWholeFile(TempMapFile(fileName), answer);
    return true;
}

} // namespace zx
