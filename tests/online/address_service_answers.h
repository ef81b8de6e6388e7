#pragma once

// The answers of the services the address-point search asks, as the
// stand-in serves them, written from the markers the search reads.  The
// texts are given in Windows-1250 (the tests' narrow literals) and go out
// in UTF-8, as the services answer.  Point k stands at S-JTSK
// Y = 745000 + k, X = 1043000 + k.

#include "core/text_conversion.h"
#include "tests/support/http_stand_in.h"

#include <map>
#include <string>
#include <vector>

namespace zx::test {

inline long double PointY(int k) { return 745000.0L + k; }
inline long double PointX(int k) { return 1043000.0L + k; }

// The point k of a feature-information box (its second value is -X).
inline int PointOfBox(const std::string& box)
{
    const std::size_t comma = box.find(',');
    if (comma == std::string::npos)
        return -1;
    return int(-std::stold(box.substr(comma + 1)) - 1043000.0L + 0.5L);
}

struct QueryServiceItemText {
    int Point;
    std::string Id, Municipality, Street, HouseNumber, OrientationNumber;
};

inline std::string AddressQueryServicePage(int pages, int total, const std::vector<QueryServiceItemText>& items)
{
    std::string page = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Result>\r\n<PagesCount>" + std::to_string(pages)
        + "</PagesCount>\r\n<RecordsCount>" + std::to_string(total) + "</RecordsCount>\r\n<Items>\r\n";
    for (const QueryServiceItemText& item : items) {
        const std::string y = std::to_string(int(PointY(item.Point))), x = std::to_string(int(PointX(item.Point)));
        page += "<Item bbox=\"-" + y + ",-" + x + ",-" + y + ",-" + x + "\">\r\n<ID>" + item.Id + "</ID>\r\n<nazevobce>"
            + item.Municipality + "</nazevobce>\r\n<nazevulice>" + item.Street + "</nazevulice>\r\n<domcis>"
            + item.HouseNumber + "</domcis>\r\n<oriencis>" + item.OrientationNumber + "</oriencis>\r\n</Item>\r\n";
    }
    return Cp1250ToUtf8(page + "</Items>\r\n</Result>\r\n");
}

struct GeoNameText {
    int Point;
    std::string Name, Description;  // the description may hold <i>…</i>
};

inline std::string AddressGeoNamesPage(int total, const std::vector<GeoNameText>& names)
{
    std::string page = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<GeoNames xmlns:ingr=\"http://www.intergraph.com/"
                       "geomedia/gml\" totalRecords=\"" + std::to_string(total) + "\">\r\n";
    for (const GeoNameText& name : names)
        page += "<GeoName id=\"" + std::to_string(name.Point) + "\">\r\n<ingr:Name>" + name.Name
            + "</ingr:Name>\r\n<ingr:Description>" + name.Description + "</ingr:Description>\r\n<ingr:Coordinates>-"
            + std::to_string(int(PointY(name.Point))) + " -" + std::to_string(int(PointX(name.Point)))
            + "</ingr:Coordinates>\r\n</GeoName>\r\n";
    return Cp1250ToUtf8(page + "</GeoNames>\r\n");
}

struct AddressAttributesText {
    std::string HouseNumber, HouseNumberKind, OrientationNumber, Municipality, Street, Part, TerritoryCode;
};

// The feature information of the address-point layer: the declaration on
// the first line, the layer with its attributes on the second.
inline std::string AddressAttributesAnswer(const AddressAttributesText& a)
{
    const std::pair<const char*, std::string> attributes[] = {
        {"DOMCIS", a.HouseNumber},    {"TYPDOMCIS", a.HouseNumberKind},   {"ORIENCIS", a.OrientationNumber},
        {"NAZEVOBCE", a.Municipality}, {"NAZEVULICE", a.Street},          {"PSC", "19000"},
        {"CASTOBCE", a.Part},          {"KODKATASTR", a.TerritoryCode},
        {"URL_RUIAN", "https://vdp.cuzk.cz/vdp/ruian/adresnimista/1"}};
    std::string answer = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<FeatureInfoResponse><Layer Name=\"GB_AL016\">"
                         "<Feature>";
    for (const auto& [name, value] : attributes)
        answer += std::string("<Attribute Name=\"") + name + "\">" + value + "</Attribute>";
    return Cp1250ToUtf8(answer + "</Feature></Layer></FeatureInfoResponse>\r\n");
}

// The land registry's result page of one cadastral territory with the link to its municipality.
inline std::string TerritoryPage(const std::string& code, const std::string& territory, const std::string& municipality)
{
    return Cp1250ToUtf8("<html><body>\r\n<div>Celkem záznamů: <b>1</b></div>\r\n<table><tr class=\"o\"><td>" + code
                        + "</td><td>" + territory + "</td><td><a href=\"/vdp/ruian/obce/554782\" title=\"Zobrazí detail "
                        + "obce.\">" + municipality + "</a></td></tr></table></body></html>\r\n");
}

// The point services of the address search: attributes per point and
// territory pages per code; a point or code without an entry gets an empty
// feature collection or a page of no territory.
struct AddressServices {
    std::map<int, AddressAttributesText> Attributes;
    std::map<std::string, std::string> Municipalities;  // territory code → municipality with district

    void ServeOn(HttpStandIn& server) const
    {
        server.Serve("/WMS_ZABAGED_PUB/service.svc/get", [attributes = Attributes](const StandInQuery& q) {
            StandInAnswer a;
            const auto found = attributes.find(PointOfBox(q.Param("BBOX")));
            a.body = found == attributes.end()
                ? std::string("<?xml version=\"1.0\"?>\r\n<FeatureInfoResponse><Layer Name=\"GB_AL016\"/>"
                              "</FeatureInfoResponse>")
                : AddressAttributesAnswer(found->second);
            return a;
        });
        server.Serve("/vdp/ruian/katastralniuzemi/vyhledej", [names = Municipalities](const StandInQuery& q) {
            StandInAnswer a;
            const auto found = names.find(q.Param("ku.kod"));
            a.body = found == names.end() ? Cp1250ToUtf8("<html>Celkem záznamů: <b>0</b></html>")
                                          : TerritoryPage(found->first, "Libeň", found->second);
            return a;
        });
    }
};

} // namespace zx::test
