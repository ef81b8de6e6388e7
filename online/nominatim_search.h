#pragma once

// The OpenStreetMap place search: the Nominatim geocoder asked for the name
// in seven one-degree strips of longitude across the republic, page by
// page, the places converted to S-JTSK at the end.

#include "online/geonames_search.h"
#include "online/search_fetch.h"
#include "online/search_stores.h"

#include <string>
#include <string_view>

namespace zx {

// The query value for a typed text: without diacritics, twice, then a comma
// ("Písek" -> "pisek pisek,"), blanks kept as the text has them.
std::string NominatimQueryText(std::string_view text);

// The strips of one degree of longitude the search asks in turn: 12 to 13 °E ... 18 to 19 °E.
inline constexpr int kNominatimFirstStrip = 12;
inline constexpr int kNominatimLastStrip = 18;

// The first page of the strip from longitude strip to strip + 1.
std::string NominatimStripUrl(std::string_view text, int strip);

// The next page's address from the "more_url" of an answer, taken only at
// the geocoder itself: an answer must not send the program to another host.
// Empty when it points elsewhere.
std::string NominatimNextPageUrl(const std::string& moreUrl);

struct NominatimPage {
    bool Xml = false;       // the answer was XML at all
    std::string MoreUrl;    // the service's address of the next page; empty when none
    bool HasPlaces = false;
    int Added = 0;          // new places stored
    bool TooLarge = false;  // the service said the answer was capped
};

// The places of one answer page added while the store has room; a place
// already stored (by its id) is skipped.
NominatimPage ReadNominatimPage(std::string_view answer, OsmStore& store);

// TooMany: the last page read said the answer was too large.
SearchOutcome SearchNominatim(std::string_view text, const SearchRun& run, OsmStore& store);

} // namespace zx
