#pragma once

// The geographic-names search: the national geographic-names service asked
// in two groups page by page, the defunct settlements of the built-in table
// merged in on request, and the query service that knows the town "Aš".

#include "online/defunct_settlements.h"
#include "online/search_fetch.h"
#include "online/search_stores.h"
#include "online/search_text.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zx {

struct GeonamesQuery {
    std::string Text;       // as typed in the search box
    bool KeepBlanks = false;  // "včetně počátečních a koncových mezer"
    bool WithDefunct = false; // "včetně zaniklých sídel"
    int MatchMode = 0;
    // The defunct settlements merged in; the built-in table when null.
    const std::vector<DefunctSettlement>* Defunct = nullptr;
};

struct SearchOutcome {
    bool Failed = true;    // no page of the service answered
    bool Aborted = false;  // the user stopped the search between pages
    bool TooMany = false;  // rows were left out at the store's capacity
};

// One entry of a geographic-names answer as the searches cut it: the name,
// the description with its <i> markers kept, the point (positive S-JTSK, the
// service's values negated) and the box.  Texts in Windows-1250.
struct GeoNameEntry {
    bool HasId = false;
    std::string Id;
    std::array<long double, 4> Box{};  // zero when the entry has none
    std::string Name, Description;
    bool HasPoint = false;
    long double X = 0.0L, Y = 0.0L;
};

// A page of the geographic-names service: the record count (-1 when the
// page gives none) and the entries in order.  Not XML: no count, no entries.
struct GeoNamesAnswer {
    int Total = -1;
    std::vector<GeoNameEntry> Entries;
};
GeoNamesAnswer ReadGeoNamesAnswer(std::string_view answer);

// A page of the geoportal's query service: its page and record counts (-1
// when missing) and the items whose box reads, each with the box negated
// and its fields by element name.
struct QueryServiceItem {
    std::array<long double, 4> Box{};
    std::vector<std::pair<std::string, std::string>> Fields;  // element name, text (Windows-1250)
    std::string Field(std::string_view name) const;           // "" when the item has none
};
struct QueryServiceAnswer {
    int Pages = -1;
    int Total = -1;
    std::vector<QueryServiceItem> Items;
};
QueryServiceAnswer ReadQueryServiceAnswer(std::string_view answer);

// The rows of one answer page of a group (1 or 2) added to the store while
// it has room; rows whose name does not match are dropped.  total is the
// group's record count, -1 when the page gives none.  Gives the rows added.
struct GeonamesPage {
    int Total = -1;
    int Rows = 0;  // rows the page brought, matching or not
    int Added = 0;
    bool Capped = false;  // a matching row found the store full
};
GeonamesPage ReadGeonamesPage(std::string_view answer, int group, std::string_view text, int mode,
                              GeonamesStore& store);

// The table entries whose first or second name matches, added in table
// order while the store has room; gives the number kept.
int MergeDefunctSettlements(const std::vector<DefunctSettlement>& table, std::string_view text, int mode,
                            GeonamesStore& store, bool* capped = nullptr);

// A page of a group (1 or 2) of the geographic-names service for the word sent.
std::string GeoNamesPageUrl(std::string_view keyword, int group, int page);

// Both groups page by page up to the pages their totals fill, until the
// store is full.  The advance is reported only while the window shows it:
// in group 2 once its total is above 0.
SearchOutcome SearchGeoNames(const GeonamesQuery& query, const SearchRun& run, GeonamesStore& store);

// One page of the query service added to the store; -1 total when missing.
GeonamesPage ReadQueryServicePage(std::string_view answer, std::string_view text, int mode, GeonamesStore& store);

// A page of the query service for the name.
std::string GeoNamesQueryServiceUrl(std::string_view text, int page);

// The advance is reported once the total is above 0.
SearchOutcome SearchGeoNamesQueryService(const GeonamesQuery& query, const SearchRun& run, GeonamesStore& store);

} // namespace zx
