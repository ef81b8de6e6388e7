#include "terrain/web_heights.h"

#include "core/jtsk_to_wgs84.h"
#include "core/number_text.h"
#include "core/service_catalogue.h"
#include "core/settings.h"
#include "core/temp_map.h"
#include "core/text_conversion.h"
#include "core/web_access.h"
#include "core/whole_file.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <fstream>

namespace zx {
namespace {

std::string Fixed(long double value, int decimals) { return FormatFixed(value, 0, decimals); }

// The answer's first line as the program reads text answers: a line ends
// only at a carriage return or a Ctrl-Z.
std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find_first_of("\r\x1a")); }

// An answer with an HTTP error status is the service's error page, however
// much it looks like a height: no height is taken from it.
bool AnsweredWithoutError(bool exchanged, const WebOutcome& outcome) { return exchanged && outcome.status < 400; }

// The height of a text that must be a number; "0" for anything else.
void TakeHeight(std::string text, long double& height, std::string& heightText)
{
    if (!TextToReal(text, height)) {
        text = "0";
        height = 0.0L;
    }
    heightText = text;
}

} // namespace

std::string Dmr4gIdentifyUrl(long double x, long double y)
{
    return serviceCatalogue.CuzkArcGisRest + "/arcgis/rest/services/dmr4g/ImageServer/identify?geometry=" +
           Fixed(-y, 3) + "," + Fixed(-x, 3) +
           "&geometryType=esriGeometryPoint&mosaicRule=&renderingRule=&pixelSize=5,5&time=&returnGeometry=true"
           "&returnCatalogItems=false&f=pjson";
}

std::string ReadDmr4gAnswer(std::string_view answer)
{
    const nlohmann::json json = nlohmann::json::parse(answer, nullptr, false);
    if (!json.is_object())
        return "0";
    const auto value = json.find("value");
    if (value == json.end() || !value->is_string())
        return "0";
    std::string text = value->get<std::string>();
    if (text == "NoData")
        return "0";
    if (const auto comma = text.find(','); comma != std::string::npos)
        text[comma] = '.';
    long double number = 0.0L;
    return TextToReal(text, number) ? text : "0";
}

namespace {

// The height of the identify answer in the working file; "0" when the
// service did not answer, or answered with an error.
void TakeDmr4gHeight(bool answered, const std::filesystem::path& file, long double& height, std::string& heightText)
{
    std::string answer;
    if (answered)
        ReadWholeFile(file, answer);
    TakeHeight(answered ? ReadDmr4gAnswer(answer) : "0", height, heightText);
}

} // namespace

void GetDmr4gHeight(long double& height, std::string& heightText, bool& ok, long double x, long double y,
                    WebOutcome* outcome)
{
    EnsureTempMap();
    const std::filesystem::path file = TempMapFile(kDmr4gAnswerFile);
    WebOutcome own;
    WebOutcome& reached = outcome ? *outcome : own;
    ok = AnsweredWithoutError(WebHttpClient(Dmr4gIdentifyUrl(x, y), file, &reached), reached);
    TakeDmr4gHeight(ok, file, height, heightText);
}

void GetDmr4gHeightAbortable(long double& height, std::string& heightText, bool& ok, bool& aborted, long double x,
                             long double y)
{
    EnsureTempMap();
    const std::filesystem::path file = TempMapFile(kDmr4gAnswerFile);
    WebOutcome reached;
    ok = AnsweredWithoutError(WebHttpClientAbortable(Dmr4gIdentifyUrl(x, y), file, aborted, &reached), reached);
    // Not sent (another abortable GET runs): another attempt would be
    // refused alike, and the service has not failed.
    if (reached.failure == HttpFailure::NotSent)
        aborted = true;
    TakeDmr4gHeight(ok, file, height, heightText);
}

std::string IzgardUrl(long double latitude, long double longitude)
{
    return serviceCatalogue.IzgardHeights + "/cgi-bin/davka?type=0&fi=" + Fixed(latitude, 14) +
           "&la=" + Fixed(longitude, 14);
}

std::string ReadIzgardAnswer(std::string_view answer)
{
    static const std::string key = "Výška [m]</td><td>";
    const std::string line = Utf8ToCp1250(FirstLine(answer));
    const auto at = line.find(key);
    if (at == std::string::npos)
        return "0";
    const std::size_t start = at + key.size();
    const std::string text = line.substr(start, line.find('<', start) - start);
    if (text.find("none") != std::string::npos)
        return "0";
    long double value = 0.0L;
    return TextToReal(text, value) ? text : "0";
}

void GetIzgardHeight(long double& height, std::string& heightText, long double x, long double y,
                     WebOutcome* outcome)
{
    const JtskOnWgs84 p = JtskToWgs84(x, y, settings.DefaultHeight);
    EnsureTempMap();
    std::string body;
    WebOutcome own;
    WebOutcome& reached = outcome ? *outcome : own;
    const bool ok =
        AnsweredWithoutError(LibraryHttpGet(IzgardUrl(p.wgs84Latitude, p.wgs84Longitude), body, &reached), reached);
    if (ok)
        std::ofstream(TempMapFile(kIzgardAnswerFile), std::ios::binary) << body;
    TakeHeight(ok ? ReadIzgardAnswer(body) : "0", height, heightText);
}

std::string ZabagedContourUrl(long double y, long double x)
{
    return serviceCatalogue.ZabagedWms + "/WMS_ZABAGED_PUB/service.svc/get?BBOX=" + Fixed(-y, 1) + "," +
           Fixed(-x, 1) + "," + Fixed(1.0L - y, 1) + "," + Fixed(1.0L - x, 1) +
           "&WIDTH=2&HEIGHT=2&CRS=EPSG:102067&QUERY_LAYERS=Vyskopis-vrstevnice&I=1&J=1&version=1.3.0&service=WMS"
           "&INFO_FORMAT=text/xml&request=GetFeatureInfo&styles=";
}

bool ReadZabagedContourAnswer(std::string_view answer, long double& height)
{
    height = 0.0L;
    pugi::xml_document document;
    if (!document.load_buffer(answer.data(), answer.size()))
        return false;
    const pugi::xml_node field = document.find_node([](const pugi::xml_node& node) {
        for (const pugi::xml_attribute& attribute : node.attributes())
            if (std::string_view(attribute.value()) == "VYSKA")
                return true;
        return false;
    });
    if (!field)
        return false;
    long double value = 0.0L;
    if (!TextToReal(field.child_value(), value))
        return false;
    height = value;
    return true;
}

void QueryZabagedContour(long double& height, bool& aborted, long double y, long double x, WebOutcome* outcome)
{
    height = 0.0L;
    aborted = false;
    std::string answer;
    WebOutcome own;
    WebOutcome& reached = outcome ? *outcome : own;
    if (!AnsweredWithoutError(GetUrlToStreamAbortable(ZabagedContourUrl(y, x), answer, aborted, &reached), reached))
        return;
    ReadZabagedContourAnswer(answer, height);
}

ContourProbe ProbeZabagedContour(long double y, long double x)
{
    ContourProbe probe;
    WebOutcome outcome;
    QueryZabagedContour(probe.Height, probe.Aborted, y, x, &outcome);
    // A probe that was not sent (another abortable GET in progress) ends the
    // analysis as a stop does: every later one would be refused alike, and
    // no failure of the service may be told for it.
    if (outcome.failure == HttpFailure::NotSent)
        probe.Aborted = true;
    if (probe.Aborted)
        return probe;
    probe.Failure = WebFailureText(outcome);
    probe.NoConnection =
        !outcome.ok && (outcome.failure == HttpFailure::Unreachable || outcome.failure == HttpFailure::None);
    return probe;
}

} // namespace zx
