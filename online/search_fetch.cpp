/*
 * Fetches search pages either fresh into TempMap's feature file or through DownloadAnswer, each
 * with a socket hook that polls the window's stop, and holds the page-count and number-reading
 * helpers the searches share.
 */
#include "online/search_fetch.h"

#include "core/number_text.h"
#include "core/temp_map.h"
#include "core/web_access.h"
#include "core/whole_file.h"
#include "online/web_query.h"

#include <algorithm>

namespace zx {

namespace {

// A server that takes long to connect or to answer holds the search inside
// one request; the stop is asked there as between the pages.
SocketEventHook StopHook(const SearchRun& run)
{
    // The lambda keeps a reference to run, so the hook must not outlive the SearchRun it was made
    // from.
    return [&run] { return StopRequested(run); };
}

} // namespace

bool FetchSearchPage(const std::string& url, bool fresh, const SearchRun& run, std::string& answer)
{
    if (!fresh)
        return FetchSearchAnswer(url, kFeatureInfoFile, run, answer);
    // Emptied first, so a false return leaves no text from an earlier page.
    answer.clear();
    if (run.Stopped || !EnsureTempMap() || !WebHttpClient(url, TempMapFile(kFeatureInfoFile), nullptr, StopHook(run)))
        return false;
    ReadWholeFile(TempMapFile(kFeatureInfoFile), answer);
    return true;
}

bool FetchSearchAnswer(const std::string& url, const std::string& fileName, const SearchRun& run,
                       std::string& answer)
{
    answer.clear();
    return !run.Stopped && DownloadAnswer(url, fileName, answer, StopHook(run));
}

bool StopRequested(const SearchRun& run)
{
    // KeepGoing is asked only until it first says false; Stopped then stays set, and later calls
    // return true without asking again.
    if (!run.Stopped && run.KeepGoing && !run.KeepGoing())
        run.Stopped = true;
    return run.Stopped;
}

int PagesOf(int total, int pageSize)
{
    if (total <= 0 || pageSize <= 0)
        return 0;
    // Rounds up: 45 rows at 20 a page give 2 + 1 = 3 pages; a non-positive total or page size
    // gives 0.
    return total / pageSize + (total % pageSize != 0 ? 1 : 0);
}

// A total of 5000 at 100 a page with a capacity of 2000 reads 20 pages, not 50.
int PagesToRead(int total, int pageSize, int capacity) { return PagesOf(std::min(total, capacity), pageSize); }

bool ReadServiceNumber(std::string_view text, long double& value)
{
    return !text.empty() && TextToReal(text, value);
}

} // namespace zx
