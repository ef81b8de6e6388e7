#pragma once

// The search result file (.saf): the current kind's store with the inputs of
// its search, one value a line in Windows-1250, lines ended by CR LF; and
// the results as GPS waypoints for the GPX export.

#include "online/search_stores.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

// The largest store (2000 places of about ten lines) with long names fits many
// times over; a larger file is refused before it is read.
inline constexpr std::size_t kSearchResultFileMostBytes = 16 * 1024 * 1024;

// The file a save of the chosen name writes: a name without ".saf" or ".gpx"
// gets the extension of the filter in use (2: GPX, any other: the .saf file).
std::filesystem::path SearchDataFileName(const std::filesystem::path& chosen, int filterIndex);

// The file of the state's current kind; empty when there is no result.
std::string WriteSearchResultFile(const SearchState& state);

// Reads a whole file into the store of its kind, the inputs and the kind;
// on any fault the state stays as it was and the Czech message comes back.
// An empty result means the file was taken.
std::string ReadSearchResultFile(std::string_view file, SearchState& state);

struct SearchWaypoint {
    long double Latitude = 0.0L, Longitude = 0.0L;  // WGS84 degrees
    std::string Name, Comment, Description;         // Windows-1250
};

// One waypoint per result of the current kind (none for cadastral areas);
// S-JTSK positions go to WGS84 at the default height.
std::vector<SearchWaypoint> SearchResultWaypoints(const SearchState& state);

} // namespace zx
