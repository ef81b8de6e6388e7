#pragma once

// The address-point search: a street with an orientation or house number
// asked of the geoportal's query service, a municipality with a house number
// or a street alone asked of the geographic-names service, each point
// completed with its address attributes and the municipality of its
// cadastral territory.

#include "online/search_fetch.h"
#include "online/search_stores.h"

#include <string>
#include <string_view>
#include <vector>

namespace zx {

// The fields of the search window as typed.
struct AddressQuery {
    std::string Street, Municipality, OrientationNumber, HouseNumber;
    int ReductionLimit = 100;  // "limit záznamů pro redukci"
    int ReductionKeep = 5;     // "redukovat na"
};

enum AddressSearchMode : int {
    kAddressModeNone = 0,
    kStreetAndOrientationNumber = 1,
    kStreetAndHouseNumber = 2,
    kMunicipalityAndHouseNumber = 3,
    kStreetOnly = 4,
};

struct AddressMode {
    int Mode = kAddressModeNone;
    bool WithMunicipality = false;  // a street search whose rows must lie in the typed municipality
};
AddressMode AddressSearchModeOf(const AddressQuery& query);

// The Czech message that refuses incomplete or contradictory fields; empty
// when the search may run.  A field of blanks only counts as empty.
std::string AddressQueryFault(const AddressQuery& query);

struct AddressSearchOutcome {
    bool Failed = true;    // the first page did not answer
    bool TooMany = false;  // the service reported more records than can be read
    int Mode = kAddressModeNone;
    // "obec … [redukováno ze N záznamů]" for every municipality whose
    // points were cut to the reduction size, to be listed for the user.
    std::vector<std::string> Reductions;
};

AddressSearchOutcome SearchAddressPoints(const AddressQuery& query, const SearchRun& run, AddressPointStore& store);

} // namespace zx
