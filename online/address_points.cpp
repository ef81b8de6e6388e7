/*
 * Builds the request URLs of the address-point searches and reads their answers: query-service
 * pages into rows, a feature-information answer into an AdrBlock, and a territory page into the
 * municipality it names. Attribute names in an answer are matched through a table of pointers to
 * AdrBlock members. QueryAddressPointAttributes and FetchTerritoryMunicipality each chain a fetch
 * and a read, and the second needs the territory code the first supplies; AddressLocality then
 * joins their results into the locality text.
 */
#include "online/address_points.h"

#include "core/service_catalogue.h"
#include "core/temp_map.h"
#include "core/text_conversion.h"
#include "core/text_trim.h"
#include "online/geonames_search.h"
#include "online/web_query.h"
#include "online/xml_answer.h"

#include <array>

namespace zx {

namespace {

constexpr std::string_view kMunicipalityMarker = "title=\"Zobrazí detail obce";

// A literal inside the query service's filter stays text, whatever it holds.
std::string XmlEscaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

using AttributeOf = std::string AdrBlock::*;
// PageMunicipality has no entry here; it comes from the territory page, not from the feature.
constexpr std::array<std::pair<const char*, AttributeOf>, 9> kAttributes{{
    {"DOMCIS", &AdrBlock::HouseNumber},
    {"TYPDOMCIS", &AdrBlock::HouseNumberKind},
    {"ORIENCIS", &AdrBlock::OrientationNumber},
    {"NAZEVOBCE", &AdrBlock::Municipality},
    {"NAZEVULICE", &AdrBlock::Street},
    {"PSC", &AdrBlock::Postcode},
    {"CASTOBCE", &AdrBlock::MunicipalityPart},
    {"KODKATASTR", &AdrBlock::TerritoryCode},
    {"URL_RUIAN", &AdrBlock::RegisterLink},
}};

// Exact, case-sensitive match; any other name gives null, which both readers take to mean "not an
// address attribute".
AttributeOf AttributeNamed(std::string_view name)
{
    for (const auto& [key, field] : kAttributes)
        if (name == key)
            return field;
    return nullptr;
}

} // namespace

std::string AddressPointQueryUrl(std::string_view street, std::string_view numberField, std::string_view number,
                                 int page)
{
    // Both equalities must hold. Only the two literals are escaped; the number-field name goes in
    // as given.
    const std::string filter = "<Filter><And><PropertyIsEqualTo><PropertyName>" + std::string(numberField)
        + "</PropertyName><Literal>" + XmlEscaped(number) + "</Literal></PropertyIsEqualTo><PropertyIsEqualTo>"
        + "<PropertyName>NAZEVULICE</PropertyName><Literal>" + XmlEscaped(street)
        + "</Literal></PropertyIsEqualTo></And></Filter>";
    return GeoportalQueryUrl("1100", filter, kAddressPageSize, page);
}

std::string AddressNamesUrl(std::string_view names, int page, int group)
{
    // Group 2 asks for 100 names a page and sends no lng parameter; groups 3 and 4 ask for
    // kAddressPageSize names, and only group 3 sets searchaddress to 1.
    QueryParams params{{"request", "GetGeoNames"},
                       {"NAMES", std::string(names)},
                       {"srs", "EPSG:102067"},
                       {"page", std::to_string(page)},
                       {"size", std::to_string(group == 2 ? 100 : kAddressPageSize)},
                       {"group", std::to_string(group)},
                       {"searchaddress", group == 3 ? "1" : "0"}};
    if (group != 2)
        params.push_back({"lng", "CZ"});
    return QueryUrl(serviceCatalogue.GeographicNames, kGeoNamesPath, params);
}

std::string AddressAttributesUrl(long double x, long double y)
{
    return FeatureInfoUrl(serviceCatalogue.ZabagedWms, "/WMS_ZABAGED_PUB/service.svc/get", x, y, 1,
                          {{"QUERY_LAYERS", "GB_AL016"}}, 1, "text/xml", 2.0L);
}

std::string TerritoryPageUrl(std::string_view territoryCode)
{
    return QueryUrl(serviceCatalogue.CadastralDataPages, "/vdp/ruian/katastralniuzemi/vyhledej",
                    {{"ob.nazev", ""},
                     {"ku.nazev", ""},
                     {"ku.kod", std::string(territoryCode)},
                     {"kug.sort", "NAZEV"},
                     {"search", "Vyhledat"}});
}

AddressPointPage ReadAddressPointPage(std::string_view answer)
{
    AddressPointPage page;
    const QueryServiceAnswer read = ReadQueryServiceAnswer(answer);
    page.Pages = read.Pages;
    page.Total = read.Total;
    for (const QueryServiceItem& item : read.Items) {
        AddressPointRow row;
        row.Box = item.Box;
        // The box's first value is taken as Y and its second as X.
        row.Y = item.Box[0];
        row.X = item.Box[1];
        row.Id = item.Field("ID");
        row.Municipality = item.Field("nazevobce");
        row.Street = item.Field("nazevulice");
        row.HouseNumber = item.Field("domcis");
        row.OrientationNumber = item.Field("oriencis");
        row.Locality = row.Municipality;
        page.Rows.push_back(std::move(row));
    }
    return page;
}

bool ReadAddressAttributes(std::string_view answer, AdrBlock& attributes)
{
    // Reset first, so a non-XML answer, which returns false, leaves no attributes of an earlier
    // point behind.
    attributes = {};
    pugi::xml_document document;
    if (!ParseXmlAnswer(answer, document))
        return false;
    // The first feature that carries an attribute of an address point gives them all.
    pugi::xml_node feature;
    // The first pass finds the parent of the first element whose name attribute is a known address
    // attribute; the second pass reads only inside that feature.
    ForEachElement(document, [&](const pugi::xml_node& node) {
        if (!feature && AttributeNamed(NameAttribute(node)))
            feature = node.parent();
    });
    if (!feature)
        return true;
    ForEachElement(feature, [&](const pugi::xml_node& node) {
        // The first non-blank value of each attribute wins after trimming; a later duplicate fills
        // a field only while it is still empty.
        if (const AttributeOf field = AttributeNamed(NameAttribute(node)); field && (attributes.*field).empty())
            attributes.*field = TrimBlanks(ElementText(node));
    });
    return true;
}

std::string ReadTerritoryMunicipality(std::string_view utf8Page)
{
    // Converted first because both the marker and the returned name are Windows-1250 text.
    const std::string page = Utf8ToCp1250(utf8Page);
    // The last link to a municipality's detail names it.
    const std::size_t marker = page.rfind(kMunicipalityMarker);
    if (marker == std::string::npos)
        return {};
    // The name is read from three characters past the marker; a marker too close to the page end
    // gives an empty name.
    const std::size_t from = marker + kMunicipalityMarker.size() + 3;
    if (from > page.size())
        return {};
    const std::size_t end = page.find('<', from);
    // The name runs to the next "<", or to the page end, with HTML entities decoded and blanks
    // trimmed.
    return TrimBlanks(DecodeHtmlEntities(page.substr(from, end == std::string::npos ? end : end - from)));
}

std::string AddressLocality(const AdrBlock& attributes)
{
    // For "Praha (okres Hlavní město Praha)" the split at " (" gives "Praha". An empty part or the
    // part Praha returns "obec Praha (okres Hlavní město Praha)", and a name without " (" is
    // compared whole.
    const std::string& name = attributes.PageMunicipality;
    if (name.empty())
        return "obec " + attributes.Municipality;
    const std::size_t district = name.find(" (");
    const std::string municipality = name.substr(0, district);
    if (attributes.MunicipalityPart.empty() || municipality == attributes.MunicipalityPart)
        return "obec " + name;
    return "obec " + municipality + ", část " + attributes.MunicipalityPart
        + (district == std::string::npos ? std::string() : name.substr(district));
}

bool QueryAddressPointAttributes(long double x, long double y, const SearchRun& run, AdrBlock& attributes)
{
    attributes = {};
    std::string answer;
    // The answer is parsed only when the fetch succeeded; either failure gives false and leaves
    // the attributes empty.
    return FetchSearchAnswer(AddressAttributesUrl(x, y), kAddressAttributesFile, run, answer)
        && ReadAddressAttributes(answer, attributes);
}

void FetchTerritoryMunicipality(const SearchRun& run, AdrBlock& attributes)
{
    // Cleared first, so no page name of an earlier point survives a missing code or a failed step.
    attributes.PageMunicipality.clear();
    // Without a territory code there is no page to ask for.
    if (attributes.TerritoryCode.empty())
        return;
    std::string page;
    if (FetchSearchAnswer(TerritoryPageUrl(attributes.TerritoryCode), kMunicipalityPageFile, run, page))
        attributes.PageMunicipality = ReadTerritoryMunicipality(page);
}

bool IsAtEarlierPoint(const AddressPointStore& store, const AddressPointRow& row, bool sameMunicipality)
{
    // Positions are compared by exact equality in a linear scan, so filling a store of n rows
    // takes on the order of n² comparisons.
    for (const AddressPointRow& earlier : store.Rows)
        if (earlier.X == row.X && earlier.Y == row.Y && (!sameMunicipality || earlier.Municipality == row.Municipality))
            return true;
    return false;
}

std::string HouseNumberText(const std::string& number, const AdrBlock& attributes)
{
    return attributes.HouseNumberKind == "2" ? "č.ev. " + number : number;
}

} // namespace zx
