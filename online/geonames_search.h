#pragma once

// The geographic-names search: the national geographic-names service asked
// in two groups page by page, the defunct settlements of the built-in table
// merged in on request, and the query service that knows the town "Aš".

#include "online/defunct_settlements.h"
#include "online/search_fetch.h"
#include "online/search_stores.h"
#include "online/search_text.h"

#include <string>
#include <string_view>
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

// The rows of one answer page of a group (1 or 2) added to the store while
// it has room; rows whose name does not match are dropped.  total is the
// group's record count, -1 when the page gives none.  Gives the rows added.
struct GeonamesPage {
    int Total = -1;
    int Added = 0;
    bool Capped = false;  // a matching row found the store full
};
GeonamesPage ReadGeonamesPage(std::string_view answer, int group, std::string_view text, int mode,
                              GeonamesStore& store);

// The table entries whose first or second name matches, added in table
// order while the store has room; gives the number kept.
int MergeDefunctSettlements(const std::vector<DefunctSettlement>& table, std::string_view text, int mode,
                            GeonamesStore& store, bool* capped = nullptr);

SearchOutcome SearchGeoNames(const GeonamesQuery& query, const SearchRun& run, GeonamesStore& store);

// One page of the query service added to the store; -1 total when missing.
GeonamesPage ReadQueryServicePage(std::string_view answer, std::string_view text, int mode, GeonamesStore& store);

SearchOutcome SearchGeoNamesQueryService(const GeonamesQuery& query, const SearchRun& run, GeonamesStore& store);

} // namespace zx
