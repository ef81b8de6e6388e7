/*
 * Builds the request addresses of the cadastral query from the service catalogue's bases and
 * checks addresses read from answers before they are used. The two map point queries share
 * MapQueryUrl and differ only in layer and answer format. The feature-service request asks for a
 * box shrunk to the point itself. IsCadastralSiteAddress accepts an address only under the
 * catalogue's data-page base and only when every byte passes its check; SiteAddressOrEmpty turns a
 * refused address into an empty one.
 */
#include "online/cadastral_requests.h"

#include "core/number_text.h"
#include "core/service_catalogue.h"
#include "core/text_conversion.h"
#include "core/web_access.h"
#include "online/web_query.h"

namespace zx {
namespace {

std::string MapQueryUrl(long double x, long double y, const char* layer, const char* format)
{
    // The layer is named as both the drawn and the queried layer, so the answer describes the same
    // layer.
    return FeatureInfoUrl(serviceCatalogue.CadastralServices, "/wms/wms.asp", x, y, 1,
                          {{"Layers", layer}, {"QUERY_LAYERS", layer}}, 1, format);
}

} // namespace

std::string ParcelWfsRequestUrl(long double x, long double y)
{
    const auto number = [](long double value) { return FormatFixed(value, 0, 1); };
    // Y comes first and both values are negated; the same corner twice gives a box of zero size at
    // the point.
    const std::string corner = number(-y) + "," + number(-x);
    return QueryUrl(serviceCatalogue.CadastralServices, "/wfs/inspire-cp-wfs.asp",
                    {{"service", "WFS"},
                     {"version", "2.0.0"},
                     {"request", "GetFeature"},
                     {"typenames", "CadastralParcel"},
                     {"BBOX", corner + "," + corner},
                     {"srsName", "urn:ogc:def:crs:EPSG::5514"}});
}

std::string ParcelFeatureInfoRequestUrl(long double x, long double y)
{
    return MapQueryUrl(x, y, "DEF_PARCELY", "text/xml");
}

std::string BuildingFeatureInfoRequestUrl(long double x, long double y)
{
    return MapQueryUrl(x, y, "DEF_BUDOVY", "text/plain");
}

std::string CadastralSiteAddress(std::string_view path)
{
    return serviceCatalogue.CadastralDataPages + "/" + std::string(path);
}

std::string ParcelPageAddressOf(std::string_view identifier)
{
    return CadastralSiteAddress("vdp/ruian/parcely/" + UrlEncodeCzech(identifier));
}

bool IsCadastralSiteAddress(std::string_view address)
{
    const std::string& base = serviceCatalogue.CadastralDataPages;
    // Nothing is accepted when the catalogue's base is not a web address; the "/" after the base
    // keeps out a host name that merely begins with the base's text.
    if (!IsWebAddress(base) || !address.starts_with(base + "/"))
        return false;
    for (const char c : address) {
        const auto u = static_cast<unsigned char>(c);
        // A single blank, control byte, byte from 0x7F up, quote, angle bracket or backslash
        // refuses the whole address.
        if (u <= ' ' || u >= 0x7F || c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\')
            return false;
    }
    return true;
}

std::string SiteAddressOrEmpty(std::string_view address)
{
    return IsCadastralSiteAddress(address) ? std::string(address) : std::string();
}

} // namespace zx
