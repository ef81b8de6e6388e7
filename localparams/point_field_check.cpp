/*
 * Looks up the point-field description page for S-JTSK coordinates. CheckPointField reads and
 * range-checks the input and downloads a WMS GetFeatureInfo answer, built by PointFieldRequestUrl,
 * into a temp file. It then extracts the page address with PointFieldPageFromAnswer and opens it
 * only when it is a web address. Each stopping point maps to one PointFieldResult, which
 * PointFieldMessage turns into Czech text.
 */
#include "localparams/point_field_check.h"

#include "core/number_text.h"
#include "core/service_catalogue.h"
#include "core/temp_map.h"
#include "core/text_conversion.h"
#include "core/web_access.h"
#include "core/whole_file.h"
#include "core/text_trim.h"
#include "platform/url_opener.h"

#include <algorithm>

namespace zx {

namespace {

constexpr std::string_view kPageMarker = "Name=\"GEODETICKE_UDAJE\">";

// One decimal, without leading blanks.
std::string BoxNumber(long double value) { return TrimBlanks(FormatFixed(value, 10, 1), " "); }

void RemoveAll(std::string& text, std::string_view what)
{
    // The search resumes at the erase point, so text joined before it is not checked again:
    // "amamp;p;" leaves "amp;".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

} // namespace

std::string PointFieldRequestUrl(const std::string& host, long double y, long double x)
{
    // The box corners are the negated coordinates, spanning 1 m: Y = 500000 gives "-500000.0" to
    // "-499999.0".
    return host + "/WMS_BODPOLE/WMService.aspx?BBOX=" + BoxNumber(-y) + "," + BoxNumber(-x) + "," +
           BoxNumber(1 - y) + "," + BoxNumber(1 - x) +
           "&WIDTH=2&HEIGHT=2&CRS=EPSG:102067"
           "&QUERY_LAYERS=BP_POPIS_ZPBP_ETRS_ZRUS,BP_PRIDRUZ_RTK,BP_PRIDRUZ_ETRS,BP_ZHB_RTK,BP_ZHB_ETRS,BP_ZHB,"
           "BP_ZPBP_ETRS_ZRUS,BP_TB_RTK,BP_TB_ETRS"
           "&I=1&J=1&version=1.3.0&service=WMS&INFO_FORMAT=text/xml&request=GetFeatureInfo&styles=";
}

std::string PointFieldPageFromAnswer(std::string_view answer)
{
    std::string page;
    while (!answer.empty()) {
        const std::size_t end = answer.find('\n');
        // Each line is converted to Windows-1250 before the marker is searched.
        const std::string line = Utf8ToCp1250(answer.substr(0, end));
        // A last line without '\n' is still handled, and the loop then ends on the empty view.
        answer = end == std::string_view::npos ? std::string_view() : answer.substr(end + 1);
        const std::size_t at = line.find(kPageMarker);
        if (at == std::string::npos)
            continue;
        // Decoded before it is cut: removing "amp;" from "<amp;/" would
        // otherwise join a closing tag back into the address.
        page = line.substr(at + kPageMarker.size());
        RemoveAll(page, "amp;");
        // Cuts at the first "</", or keeps the whole rest when there is none.
        page.erase(std::min(page.find("</"), page.size()));
    }
    return page;
}

std::string PointFieldMessage(PointFieldResult result)
{
    switch (result) {
    case PointFieldResult::Opened: return {};
    case PointFieldResult::BadCoordinates: return "Chybné nebo chybějící souřadnice";
    case PointFieldResult::OutOfLimits: return "Souřadnice mimo povolený limit";
    case PointFieldResult::ServiceUnavailable: return "Služba vyhledání je nedostupná";
    case PointFieldResult::ServiceError: return "Služba vyhledání odpověděla chybou";
    case PointFieldResult::NoPoint: return "Na zadaných souřadnicích nebyl nalezen žádný bod";
    case PointFieldResult::NotAWebAddress: return "Odpověď služby neobsahuje webovou adresu popisu bodu";
    }
    return {};
}

PointFieldResult CheckPointField(const std::string& yText, const std::string& xText)
{
    long double y = 0, x = 0;
    if (!TextToReal(yText, y) || !TextToReal(xText, x))
        return PointFieldResult::BadCoordinates;
    // The negated form also rejects NaN, because every comparison with NaN is false.
    if (!(y >= 400000 && y <= 950000 && x >= 900000 && x <= 1300000))
        return PointFieldResult::OutOfLimits;
    WebOutcome outcome;
    if (!TempMapDownload(PointFieldRequestUrl(serviceCatalogue.PointFieldWms, y, x), kFeatureInfoFile, &outcome))
        return PointFieldResult::ServiceUnavailable;
    // A download that completes can still carry an HTTP error status of 400 or above.
    if (outcome.status >= 400)
        return PointFieldResult::ServiceError;
    std::string answer;
    ReadWholeFile(TempMapFile(kFeatureInfoFile), answer);
    const std::string page = PointFieldPageFromAnswer(answer);
    if (page.empty())
        return PointFieldResult::NoPoint;
    // The answer's text goes to the desktop's opener: only a web page may.
    if (!IsWebAddress(page))
        return PointFieldResult::NotAWebAddress;
    // The page is converted back to UTF-8 for the platform opener.
    platform::OpenUrl(Cp1250ToUtf8(page));
    return PointFieldResult::Opened;
}

} // namespace zx
