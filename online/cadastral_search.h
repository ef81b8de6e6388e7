#pragma once

// The cadastral area and parcel searches on the public data pages of the
// land registry: result pages of 20 rows read by their text markers, every
// found area or parcel followed to its detail page for its definition point.

#include "online/search_fetch.h"
#include "online/search_stores.h"

#include <string>
#include <string_view>
#include <vector>

namespace zx {

// One result row: its first two cells, the municipality of an area row and
// the identifier of its detail page.  Texts in Windows-1250, references decoded.
struct CadastralRow {
    std::string First, Second, Municipality, Detail;
};

struct CadastralPage {
    int Total = -1;  // "Celkem záznamů:" of the page; -1 when the page gives none
    std::vector<CadastralRow> Rows;
};

// A result page of the search for areas by name, and of the search for
// parcels by area code, parcel number and subdivision.
std::string CadastralAreaSearchUrl(std::string_view name, int page);
std::string CadastralParcelSearchUrl(const std::string& code, std::string_view number, std::string_view subdivision,
                                     int page);

// A result page of the site (UTF-8); detailPath is "katastralniuzemi" or
// "parcely".  Identifiers other than letters and digits are left out.
CadastralPage ReadCadastralPage(std::string_view page, std::string_view detailPath);

// The definition point ("Definiční bod ... Y: ... X: ...") and the land type
// of a detail page; false when the page has no readable point.
bool ReadCadastralDetail(std::string_view page, long double& x, long double& y, std::string& landType);

// The choice list of areas for a typed name.
struct CadastralAreaList {
    std::string ChosenCode;
    int Total = 0;
    std::vector<std::pair<std::string, std::string>> Areas;  // code, name
};

enum CadastralStatus : int { kCadastralFailed = -1, kCadastralDone = 0, kCadastralNothing = 1 };

// The searches below end as failed when the user stops them (run.Stopped).
CadastralStatus ListCadastralAreaNames(std::string_view areaName, CadastralAreaList& list,
                                       const SearchRun& run = SearchRun{});

struct CadastralSearchOutcome {
    CadastralStatus Status = kCadastralFailed;
    bool TooMany = false;  // the store is full and the site reported more rows
};

CadastralSearchOutcome SearchCadastralAreas(std::string_view areaName, const SearchRun& run, CadastralAreaStore& store);

// The parcels of an area: its code from the choice list when given, else
// the first area whose name equals the typed one.
CadastralSearchOutcome SearchCadastralParcels(std::string_view areaName, const std::string* chosenCode,
                                        std::string_view number, std::string_view subdivision,
                                        const SearchRun& run, ParcelStore& store);

} // namespace zx
