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
    // Set by StopRequested once the user stopped the search, so that every
    // loop of it ends and the window can tell afterwards.
    mutable bool Stopped = false;
};

// Asks the window before a page whether to go on; true once the user has
// stopped the search (and from then on).
bool StopRequested(const SearchRun& run);

// The pages that hold a total the service reports.  A total is only the
// service's word; the page loops also end at the first page that brings no row.
int PagesOf(int total, int pageSize);

// The pages of a loop that keeps every record it reads: no more than fill
// its store.  A loop that drops records after reading them (by the name's
// match, say) reads PagesOf the total and ends when its store is full, or the
// records it would keep could lie beyond the first pages.
int PagesToRead(int total, int pageSize, int capacity);

// One page of a search into TempMap/Feature.txt and back into answer; false
// when no answer arrived.  While the answer is awaited the window gets its
// events and the stop button ends the wait at once; a stopped search asks
// nothing more.
bool FetchSearchPage(const std::string& url, bool fresh, const SearchRun& run, std::string& answer);

// The same by the URL download into another answer file of TempMap.
bool FetchSearchAnswer(const std::string& url, const std::string& fileName, const SearchRun& run,
                       std::string& answer);

// A decimal number as the services write it ("." as the decimal sign).
bool ReadServiceNumber(std::string_view text, long double& value);

} // namespace zx
