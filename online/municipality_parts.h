#pragma once

// The parts verification of the address-point search by municipality and
// house number: a typed name may also be a part of other municipalities, so
// the points of those municipalities with that house number are asked for
// too, and kept when they lie in the part.  A municipality with more points
// than the user's limit is cut to the reduction size and reported.

#include "online/address_point_search.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zx {

// The parts lookup of a name: the municipalities of which it is a part, and
// the municipalities of that name (each list at most 100).
struct ObecBlock {
    static constexpr int kCapacity = 100;
    std::vector<std::pair<std::string, std::string>> Parents;         // municipality, the next field of the part's description
    std::vector<std::pair<std::string, std::string>> Municipalities;  // name, localisation
    bool Full() const { return int(Parents.size()) >= kCapacity && int(Municipalities.size()) >= kCapacity; }
};

// One page of the parts lookup of the name added to the block; the page's
// record count, -1 when it gives none.  names, when given, gets the number
// of names the page brought, of any name.
int ReadMunicipalityPartsPage(std::string_view answer, std::string_view municipality, ObecBlock& block,
                              int* names = nullptr);

// Every page of the parts lookup up to the pages its total fills, until
// both lists are full; false when no page answered.
bool SearchMunicipalityParts(std::string_view municipality, const SearchRun& run, ObecBlock& block);

// The points of the parents with the house number that lie in the typed
// part, added to the store; gives the reduction lines.
std::vector<std::string> VerifyMunicipalityParts(const AddressQuery& query, const SearchRun& run,
                                                 AddressPointStore& store);

} // namespace zx
