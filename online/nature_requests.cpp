/*
 * Builds the URL of each natural-conditions request for a point from the base addresses in
 * serviceCatalogue. Most requests are WMS GetFeatureInfo queries made through FeatureInfoUrl, in
 * text/plain or text/xml. The soils and hydrogeology services share one fully spelt-out parameter
 * list. The geology identify is a JSON REST query, and the legend is keyed by the mslink the
 * identify answer gave. NatureRequestUrl's switch is the one place that ties a request to its
 * service path and queried layers.
 */
#include "online/nature_requests.h"

#include "core/number_text.h"
#include "core/service_catalogue.h"
#include "online/answer_text.h"
#include "online/web_query.h"

namespace zx {
namespace {

// The text of FormatFixed(value, 10, 3), trimmed so it can sit inside the JSON geometry without
// blanks.
std::string Metres(long double value) { return Trimmed(FormatFixed(value, 10, 3)); }

// The point box with its picture size, as every WMS request of the query starts.
QueryParams PointBoxParams(long double X, long double Y)
{
    return {{"BBOX", PointBox(X, Y, 3)}, {"WIDTH", "2"}, {"HEIGHT", "2"}};
}

// A text/plain map query at pixel 0, 0.
std::string PlainPointQuery(const std::string& base, const std::string& path, long double X, long double Y,
                            const QueryParams& layers)
{
    // Pixel 0, 0 of the query box. The layers come in as ready parameters, so a caller may add
    // keys such as RADIUS.
    return FeatureInfoUrl(base, path, X, Y, 3, layers, 0, "text/plain");
}

// A text/xml query at pixel 1, 1 (land cover, forest typology).
std::string XmlPointQuery(const std::string& base, const std::string& path, long double X, long double Y,
                          const std::string& layers)
{
    // Unlike the plain query, this one asks at pixel 1, 1 and takes its layers as one
    // comma-separated QUERY_LAYERS value.
    return FeatureInfoUrl(base, path, X, Y, 3, {{"QUERY_LAYERS", layers}}, 1, "text/xml");
}

// The geological survey's INSPIRE map services (soils, hydrogeology).
std::string GeologyWmsQuery(const std::string& path, long double X, long double Y)
{
    // CRS, SRS and FROMCRS all carry the same code, and the query names pixel 1, 1 with
    // FEATURE_COUNT 1.
    QueryParams params{{"LAYERS", "0"},
                       {"TRANSPARENT", "TRUE"},
                       {"FORMAT", "image/png"},
                       {"EXCEPTIONS", "XML"},
                       {"VERSION", "1.3.0"},
                       {"INFO_FORMAT", "text/plain"},
                       {"STYLES", "default"},
                       {"CRS", "EPSG:102067"},
                       {"OWSSERVICE", "WMS"},
                       {"FROMCRS", "EPSG:102067"},
                       {"SERVICE", "WMS"},
                       {"REQUEST", "GetFeatureInfo"}};
    const QueryParams box = PointBoxParams(X, Y);
    // The point box is appended after the fixed keys and before the rest, so the keys reach
    // QueryUrl in this order.
    params.insert(params.end(), box.begin(), box.end());
    params.insert(params.end(), {{"RADIUS", "2"},
                                 {"QUERY_LAYERS", "0,1"},
                                 {"SRS", "EPSG:102067"},
                                 {"FEATURE_COUNT", "1"},
                                 {"X", "1"},
                                 {"Y", "1"}});
    return QueryUrl(serviceCatalogue.GeologyMaps, path, params);
}

} // namespace

std::string NatureRequestUrl(NatureRequest request, long double X, long double Y, const std::string& mslink)
{
    const auto& catalogue = serviceCatalogue;
    switch (request) {
    case NatureRequest::Geomorphology:
        return PlainPointQuery(catalogue.EnvironmentMaps, "/ArcGIS/services/CENIA/cenia_geomorfologie/MapServer/WMSServer", X, Y,
                                {{"QUERY_LAYERS", "1,2,3,4,5,6,7"}});
    case NatureRequest::Phytogeography:
        return PlainPointQuery(catalogue.EnvironmentMaps, "/ArcGIS/services/CENIA/cenia_fytogeo/MapServer/WMSServer", X, Y,
                                {{"QUERY_LAYERS", "0"}});
    case NatureRequest::LandscapeTypology:
        return PlainPointQuery(catalogue.EnvironmentMaps, "/ArcGIS/services/CENIA/cenia_typologie_krajiny/MapServer/WMSServer", X, Y,
                                {{"QUERY_LAYERS", "2"}});
    case NatureRequest::ClimateRegions:
        return PlainPointQuery(catalogue.EnvironmentMaps, "/ArcGIS/services/CENIA/cenia_klima/MapServer/WMSServer", X, Y,
                                {{"QUERY_LAYERS", "0"}});
    case NatureRequest::PotentialVegetation:
        return PlainPointQuery(catalogue.EnvironmentMaps, "/ArcGIS/services/CENIA/cenia_ppv/MapServer/WMSServer", X, Y, {{"QUERY_LAYERS", "0"}});
    case NatureRequest::Corine:
        return PlainPointQuery(catalogue.EnvironmentMaps, "/arcgis/services/CENIA/cenia_corine_2012/MapServer/WmsServer", X, Y,
                                {{"RADIUS", "2"}, {"QUERY_LAYERS", "LC.LandCover.CORINE.CLC12_CZ"}});
    case NatureRequest::ZabagedLandCover:
        return XmlPointQuery(catalogue.AdminUnitsMaps, "/WMS_ZABAGED_PUB/service.svc/get", X, Y, "Vegetace_a_povrch");
    case NatureRequest::GeologyIdentify:
        // The point is given negated and swapped: X 1043000, Y 743000 gives
        // {"x":-743000.000,"y":-1043000.000}. The map extent and image size are fixed.
        return QueryUrl(catalogue.GeologyMaps, "/arcgis/rest/services/Geologie/geocr50/MapServer/identify",
                        {{"returnGeometry", "false"},
                         {"geometry", "{\"x\":" + Metres(-Y) + ",\"y\":" + Metres(-X) + "}"},
                         {"mapExtent", "-926236.1322072647,-1239084.186944374,-419028.8677927353,-927139.8130556259"},
                         {"tolerance", "0"},
                         {"imageDisplay", "800,600,96"},
                         {"f", "json"},
                         {"sr", "102067"},
                         {"geometryType", "esriGeometryPoint"}});
    case NatureRequest::GeologyLegend:
        // mslink is passed exactly as ReadGeologyAnswer returned it; the caller asks only with a
        // non-empty one.
        return QueryUrl(catalogue.GeologyWeb, "/app/legenda/gm50.pl", {{"tt_", "x"}, {"mslink", mslink}});
    case NatureRequest::SoilTypes:
        return GeologyWmsQuery("/arcgis/services/Inspire/Pudni_typy/MapServer/WMSServer", X, Y);
    case NatureRequest::Hydrogeology:
        return GeologyWmsQuery("/arcgis/services/Inspire/HG_rajony/MapServer/WMSServer", X, Y);
    case NatureRequest::ProtectedAreas:
        return PlainPointQuery(catalogue.NatureConservationMaps,
                               "/arcgis/services/UzemniOchrana/ChranUzemi/MapServer/WMSServer", X, Y,
                               {{"QUERY_LAYERS", "0,1,2,3,4"}});
    case NatureRequest::ForestTypology:
        return XmlPointQuery(catalogue.ForestMaps, "/wms_oprl/service.svc/get", X, Y,
                             "Lesni_typ,Lesni_vegetacni_stupen");
    }
    // Reached only for a value outside the listed enumerators, giving an empty URL.
    return {};
}

} // namespace zx
