#pragma once

// The gazetteer search: the national geoportal's gazetteer asked once for
// addresses and once for names of territorial units and places, both as KML.

#include "online/geonames_search.h"
#include "online/search_fetch.h"
#include "online/search_stores.h"

#include <string_view>

namespace zx {

// The placemarks of an answer added to the store's row set while it has
// room.  False when the answer is not XML (an empty answer).
bool ReadGazetteerAddresses(std::string_view answer, GazetteerStore& store);
bool ReadGazetteerNames(std::string_view answer, GazetteerStore& store);

// The query for the typed text (blanks at its ends left out): of the
// addresses, or of the names of territorial units and places.
std::string GazetteerUrl(std::string_view text, bool addresses);

// Passes of both queries, repeated while both answers came back empty, up
// to 11 passes; a service that does not answer at all is not asked again.
// TooMany: a row set reached its capacity.
SearchOutcome SearchGazetteerKml(std::string_view text, const SearchRun& run, GazetteerStore& store);

} // namespace zx
