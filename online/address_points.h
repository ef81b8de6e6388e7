#pragma once

// What the address-point searches share: their requests, the address
// attributes of a point from the topographic database's feature
// information, the municipality of a cadastral territory from the land
// registry's pages, and the locality text made of both.  Texts are
// Windows-1250.

#include "online/search_fetch.h"
#include "online/search_stores.h"

#include <string>
#include <string_view>

namespace zx {

// The address attributes of one point (all texts).
struct AdrBlock {
    std::string HouseNumber;        // DOMCIS
    std::string HouseNumberKind;    // TYPDOMCIS: "2" for a registration number
    std::string OrientationNumber;  // ORIENCIS
    std::string Municipality;       // NAZEVOBCE
    std::string Street;             // NAZEVULICE
    std::string Postcode;           // PSC
    std::string MunicipalityPart;   // CASTOBCE
    std::string TerritoryCode;      // KODKATASTR
    std::string RegisterLink;       // URL_RUIAN
    std::string PageMunicipality;   // the municipality the territory's page names, "Praha (okres Hlavní město Praha)"
};

// Address pages of the query service and of the geographic-names service hold 200 records.
inline constexpr int kAddressPageSize = 200;

// The query service's address points of a street with an orientation number
// (numberField "ORIENCIS") or a house number ("DOMCIS").
std::string AddressPointQueryUrl(std::string_view street, std::string_view numberField, std::string_view number,
                                 int page);

// Geographic names: group 3 address points, group 4 streets, group 2 parts of municipalities.
std::string AddressNamesUrl(std::string_view names, int page, int group);

// The feature information of the address-point layer in a 2 m box at the point.
std::string AddressAttributesUrl(long double x, long double y);

// The land registry's page of the cadastral territory with that code.
std::string TerritoryPageUrl(std::string_view territoryCode);

// A page of the query service: its page and record counts (-1 when missing)
// and one row per item (id, position from the box, municipality, street,
// house and orientation numbers; the locality starts as the municipality).
struct AddressPointPage {
    int Pages = -1;
    int Total = -1;
    std::vector<AddressPointRow> Rows;
};
AddressPointPage ReadAddressPointPage(std::string_view answer);

// The attributes of the first address point of a feature information
// answer; false when the answer is not XML (no attributes arrived).  An
// answer without an address point gives empty attributes.
bool ReadAddressAttributes(std::string_view answer, AdrBlock& attributes);

// The municipality a territory page names; empty when it names none.
std::string ReadTerritoryMunicipality(std::string_view page);

// "obec " and the municipality of the territory page, with ", část " and
// the part of the municipality before the district when the part is another
// ("obec Praha, část Libeň (okres Hlavní město Praha)"); without a page
// name the municipality of the attributes.
std::string AddressLocality(const AdrBlock& attributes);

// The attributes at the point; false when none arrived.
bool QueryAddressPointAttributes(long double x, long double y, const SearchRun& run, AdrBlock& attributes);

// The municipality of the point's territory into PageMunicipality (left
// empty when the page did not arrive or names none).
void FetchTerritoryMunicipality(const SearchRun& run, AdrBlock& attributes);

// A row at exactly the position of an earlier row of the store (and, when
// asked, with the same municipality text) is not taken again.
bool IsAtEarlierPoint(const AddressPointStore& store, const AddressPointRow& row, bool sameMunicipality);

// "č.ev. " before a registration number.
std::string HouseNumberText(const std::string& number, const AdrBlock& attributes);

} // namespace zx
