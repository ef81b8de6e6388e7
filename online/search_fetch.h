#pragma once

// How the searches fetch a page and report back while they run.

#include <functional>
#include <string>

namespace zx {

// The window's side of a running search.
struct SearchRun {
    bool Fresh = false;  // the user asked not to use the cache: a direct GET
    // Lets the window process its messages; false when the user stopped the search.
    std::function<bool()> KeepGoing;
    std::function<void(int percent)> Progress;
    // What the search is doing now, for a line of the window; "" when it is done.
    std::function<void(const std::string& stage)> Stage;
};

// One page of a search into TempMap/Feature.txt and back into answer; false
// when no answer arrived.
bool FetchSearchPage(const std::string& url, bool fresh, std::string& answer);

// A decimal number as the services write it ("." as the decimal sign).
bool ReadServiceNumber(std::string_view text, long double& value);

} // namespace zx
